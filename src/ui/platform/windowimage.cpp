#include "ui/platform/windowimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace golazium::windowimage {

bool drawOnPage(QPagedPaintDevice &device, const QPixmap &image) {
    if (image.isNull())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.x() + (page.width() - size.width()) / 2,
                       page.y() + (page.height() - size.height()) / 2, size.width(), size.height());
    painter.drawPixmap(target, image);
    return painter.end();
}

QString pdfFileName(const QString &screenName, const QDateTime &when) {
    return u"GOLAZIUM %1 %2.pdf"_s.arg(screenName, when.toString(u"yyyy-MM-dd HH'h'mm'm'ss"_s));
}

QString pdfFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

PdfResult savePdf(const QPixmap &image, const QString &folder, const QString &screenName,
                  const QDateTime &when) {
    const QDir dir(folder);
    const QString name = pdfFileName(screenName, when);
    QString path = dir.filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(name.chopped(4) + u" (%1).pdf"_s.arg(n));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(u"GOLAZIUM "_s + screenName);
    printer.setCreator(u"GOLAZIUM"_s);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    if (!drawOnPage(printer, image) || !QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
        QFile::remove(path);
        return {QString(), u"L'écran n'a pas pu être enregistré en PDF dans le dossier « %1 »."_s.arg(
                               QDir::toNativeSeparators(folder))};
    }
    return {path, QString()};
}

} // namespace golazium::windowimage
