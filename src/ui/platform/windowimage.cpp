/*
 * Fits a pixmap or a live widget tree onto one page, on a device the caller supplies or in a new
 * PDF. Both savePdf overloads hand a lambda to writePdf, which picks a free path, sets up the
 * writer, lets the lambda draw and then checks the file on disk. The lambdas call the matching
 * drawOnPage, and both of those end in drawFitted, which owns the painter and the scaling. A
 * failure travels back as false from the painter and becomes a PdfResult with an empty path and a
 * message.
 */
#include "ui/platform/windowimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace golazium::windowimage {

namespace {

// Draws something of that size as large as the page allows, proportions kept, centred, through
// draw on a painter set to the thing's own coordinates.
bool drawFitted(QPagedPaintDevice &device, QSize source, const std::function<void(QPainter &)> &draw) {
    // A null pixmap or a window without area stops here, before its width and height are used as
    // divisors below.
    if (source.isEmpty())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect page = painter.viewport();
    // An 800x600 source on a 4000x2400 page becomes 3200x2400, starts 400 units from the left and
    // is drawn at scale 4.
    const QSize size = source.scaled(page.size(), Qt::KeepAspectRatio);
    painter.translate(page.x() + (page.width() - size.width()) / 2.0,
                      page.y() + (page.height() - size.height()) / 2.0);
    // Scaling comes after the translation, so the offset stays in page units. Each axis has its
    // own factor because the fitted size is rounded to whole units.
    painter.scale(double(size.width()) / source.width(), double(size.height()) / source.height());
    draw(painter);
    return painter.end();
}

// The focus leaves the window while it is drawn for paper, and comes back after: the outline is
// a thing of the screen.
class FocusAside {
public:
    // focusWidget() also names a child of an inactive window, so only a widget that really has the
    // focus is remembered and given it back. The QPointer turns null if that widget is deleted
    // meanwhile.
    explicit FocusAside(QWidget &window) : m_focus(window.focusWidget()) {
        if (m_focus && m_focus->hasFocus())
            m_focus->clearFocus();
        else
            m_focus = nullptr;
    }
    ~FocusAside() {
        if (m_focus)
            m_focus->setFocus(Qt::OtherFocusReason);
    }
    FocusAside(const FocusAside &) = delete;
    FocusAside &operator=(const FocusAside &) = delete;

private:
    QPointer<QWidget> m_focus;
};

QString pdfPath(const QString &folder, const QString &screenName, const QDateTime &when) {
    const QDir dir(folder);
    const QString name = pdfFileName(screenName, when);
    QString path = dir.filePath(name);
    // chopped(4) takes off ".pdf", so a taken "X.pdf" leads to "X (2).pdf", then "X (3).pdf".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(name.chopped(4) + u" (%1).pdf"_s.arg(n));
    return path;
}

PdfResult writePdf(const QString &folder, const QString &screenName, const QDateTime &when,
                   const std::function<bool(QPagedPaintDevice &)> &draw) {
    const QString path = pdfPath(folder, screenName, when);
    bool drawn = false;
    {
        // A PDF writer, not a printer: Qt draws widgets for a printer through one large picture,
        // and for a PDF writer as they are, texts as texts.
        QPdfWriter pdf(path);
        // The painter's page is measured in these dots: the 277 mm between the side margins of A4
        // landscape are about 13,000 units wide.
        pdf.setResolution(1200);
        pdf.setTitle(u"GOLAZIUM "_s + screenName);
        pdf.setCreator(u"GOLAZIUM"_s);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        drawn = draw(pdf);
    }
    // The writer is gone by now, so the size is that of the finished file. A partial or empty file
    // is removed rather than left looking like a copy.
    if (!drawn || !QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
        QFile::remove(path);
        return {QString(), u"L'écran n'a pas pu être enregistré en PDF dans le dossier « %1 »."_s.arg(
                               QDir::toNativeSeparators(folder))};
    }
    return {path, QString()};
}

} // namespace

bool drawOnPage(QPagedPaintDevice &device, const QPixmap &image) {
    // The fit uses the logical size, while the source rectangle covers every pixel: 2000x1000
    // pixels at ratio 2 are laid out as 1000x500 without losing detail.
    return drawFitted(device, image.deviceIndependentSize().toSize(), [&](QPainter &p) {
        p.drawPixmap(QRectF(QPointF(), image.deviceIndependentSize()), image, QRectF(image.rect()));
    });
}

bool drawOnPage(QPagedPaintDevice &device, QWidget &window) {
    // Must outlive the drawFitted call, since the widgets are rendered inside it.
    const FocusAside aside(window);
    return drawFitted(device, window.size(), [&](QPainter &p) {
        window.render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    });
}

QString pdfFileName(const QString &screenName, const QDateTime &when) {
    // The quoted letters are literal text, not time fields, and keep colons out of the name. Both
    // arguments go in at once, so a "%2" within the screen name is left alone.
    return u"GOLAZIUM %1 %2.pdf"_s.arg(screenName, when.toString(u"yyyy-MM-dd HH'h'mm'm'ss"_s));
}

QString pdfFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath also succeeds when the folder already exists.
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

PdfResult savePdf(const QPixmap &image, const QString &folder, const QString &screenName,
                  const QDateTime &when) {
    return writePdf(folder, screenName, when,
                    [&](QPagedPaintDevice &page) { return drawOnPage(page, image); });
}

PdfResult savePdf(QWidget &window, const QString &folder, const QString &screenName, const QDateTime &when) {
    return writePdf(folder, screenName, when,
                    [&](QPagedPaintDevice &page) { return drawOnPage(page, window); });
}

} // namespace golazium::windowimage
