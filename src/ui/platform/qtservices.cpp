#include "ui/platform/qtservices.h"

#include "shell/messagelayout.h"
#include "store/filenames.h"
#include "store/season.h"
#include "ui/platform/soundserver.h"
#include "ui/platform/wavheader.h"
#include "ui/platform/windowimage.h"
#include "ui/platform/xrandrdisplay.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

struct ButtonChoice {
    QString label;
    Answer answer;
};

QList<ButtonChoice> buttonChoices(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {{u"OK"_s, Answer::Ok}};
    case Buttons::OkCancel:
    case Buttons::OkCancelDefaultCancel:
        return {{u"OK"_s, Answer::Ok}, {u"Annuler"_s, Answer::Cancel}};
    case Buttons::YesNo:
        return {{u"Oui"_s, Answer::Yes}, {u"Non"_s, Answer::No}};
    }
    return {{u"OK"_s, Answer::Ok}};
}

// What Escape or the close box means: the refusing button where there is one.
Answer escapeAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::OkCancelDefaultCancel:
        return Answer::Cancel;
    case Buttons::YesNo:
        return Answer::No;
    }
    return Answer::Ok;
}

// What the icon says, for those who do not see it.
QString iconName(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return u"Information"_s;
    case Icon::Question:
        return u"Question"_s;
    case Icon::Exclamation:
        return u"Attention"_s;
    case Icon::Stop:
        return u"Erreur"_s;
    }
    return u"Information"_s;
}

QStyle::StandardPixmap standardPixmap(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QStyle::SP_MessageBoxInformation;
    case Icon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case Icon::Exclamation:
        return QStyle::SP_MessageBoxWarning;
    case Icon::Stop:
        return QStyle::SP_MessageBoxCritical;
    }
    return QStyle::SP_MessageBoxInformation;
}

// The composed titles are padded with blanks to widen the box; keep the box at least as
// wide as the trimmed title so the window manager does not cut it.
void fitTitle(QDialog *dialog, QBoxLayout *layout, const QString &title, int atLeast) {
    int width = std::max(atLeast, QFontMetrics(dialog->font()).horizontalAdvance(title) + 120);
    if (const QScreen *screen = dialog->screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    layout->addStrut(width);
}

QLabel *lineLabel(const QString &line, QWidget *parent) {
    auto *label = new QLabel(line, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (line.isEmpty())
        label->setMinimumHeight(label->fontMetrics().height());
    return label;
}

QHBoxLayout *centredRow() {
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    return row;
}

// Runs a dialog that a closing parent may destroy under us. A box waits for a click: while it is
// open the pointer is the normal one, even inside a busy stretch such as a print.
int runDialog(QPointer<QDialog> &dialog, bool busy) {
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog->exec();
    delete dialog.data();
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    return result;
}

} // namespace

QtDesktopServices::QtDesktopServices(const QString &dataDir) : m_dataDir(dataDir) {}

QtDesktopServices::~QtDesktopServices() {
    while (m_busyDepth > 0)
        setBusyPointer(false);
}

void QtDesktopServices::registerWindow(const QString &screenName, QWidget *window) {
    m_order.removeAll(screenName);
    if (!window) {
        m_windows.remove(screenName);
        return;
    }
    m_windows.insert(screenName, window);
    m_order.append(screenName);
}

void QtDesktopServices::unregisterWindow(const QString &screenName) {
    m_windows.remove(screenName);
    m_order.removeAll(screenName);
}

QWidget *QtDesktopServices::dialogParent() const {
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        QWidget *window = m_windows.value(*it);
        if (!window || !window->isVisible())
            continue;
        // A screen drawn inside a scaling window: the box sits on that window.
        if (const QGraphicsProxyWidget *proxy = window->window()->graphicsProxyWidget())
            if (proxy->scene() && !proxy->scene()->views().isEmpty())
                return proxy->scene()->views().constFirst()->window();
        return window->window();
    }
    return nullptr;
}

Answer QtDesktopServices::messageBox(const QString &title, const MessageText &text, Icon icon,
                                     Buttons buttons) {
    // The title keeps its blanks: they widen the box (fitTitle), so that no window manager has to
    // cut it; a screen reader is given its words.
    QPointer<QDialog> dialog = new QDialog(dialogParent());
    dialog->setObjectName(u"messageBox"_s);
    dialog->setWindowTitle(title);
    dialog->setAccessibleName(displayTitle(title));

    auto *iconLabel = new QLabel(dialog);
    iconLabel->setObjectName(u"icon"_s);
    QStyle *style = dialog->style();
    const int iconSize = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog);
    iconLabel->setPixmap(
        style->standardIcon(standardPixmap(icon), nullptr, dialog).pixmap(iconSize, iconSize));
    iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    iconLabel->setAccessibleName(iconName(icon));

    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    for (const QString &line : text.lines())
        lines->addWidget(lineLabel(line, dialog));

    auto *body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(iconLabel, 0, Qt::AlignTop);
    body->addLayout(lines, 1);

    Answer result = escapeAnswer(buttons);
    auto *buttonRow = centredRow();
    bool first = true;
    const bool cancelByDefault = buttons == Buttons::OkCancelDefaultCancel;
    for (const ButtonChoice &choice : buttonChoices(buttons)) {
        auto *button = new QPushButton(choice.label, dialog);
        button->setMinimumWidth(88);
        if (cancelByDefault ? choice.answer == Answer::Cancel : first) {
            button->setDefault(true);
            button->setFocus();
            first = false;
        }
        const Answer answer = choice.answer;
        QObject::connect(button, &QPushButton::clicked, dialog, [&result, answer, d = dialog.data()] {
            result = answer;
            d->accept();
        });
        buttonRow->addWidget(button);
    }
    buttonRow->addStretch(1);

    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(14);
    layout->addLayout(body);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fitTitle(dialog, layout, title, 0);

    runDialog(dialog, m_busyDepth > 0);
    return result;
}

QString QtDesktopServices::inputBox(const QString &title, const QString &prompt, const QString &proposed) {
    QPointer<QDialog> dialog = new QDialog(dialogParent());
    dialog->setObjectName(u"inputBox"_s);
    dialog->setWindowTitle(title);
    dialog->setAccessibleName(displayTitle(title));

    auto *promptLabel = new QLabel(messageLines(prompt).join(u'\n'), dialog);
    promptLabel->setObjectName(u"prompt"_s);
    promptLabel->setTextFormat(Qt::PlainText);
    promptLabel->setAlignment(Qt::AlignHCenter);

    auto *edit = new QLineEdit(proposed, dialog);
    edit->setObjectName(u"answer"_s);
    edit->setAccessibleName(promptLabel->text());
    edit->selectAll();
    edit->setFocus();
    promptLabel->setBuddy(edit);

    auto *ok = new QPushButton(u"OK"_s, dialog);
    auto *cancel = new QPushButton(u"Annuler"_s, dialog);
    ok->setDefault(true);
    ok->setMinimumWidth(88);
    cancel->setMinimumWidth(88);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *buttonRow = centredRow();
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    buttonRow->addStretch(1);

    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(12);
    layout->addWidget(promptLabel);
    layout->addWidget(edit);
    layout->addLayout(buttonRow);
    fitTitle(dialog, layout, title, 360);

    QString answer;
    // The edit dies with the dialog: take its text before the dialog goes.
    QObject::connect(dialog, &QDialog::accepted, dialog, [&answer, edit] { answer = edit->text(); });
    runDialog(dialog, m_busyDepth > 0);
    return answer;
}

void QtDesktopServices::playSound(const QString &word) {
    if (m_playing)
        return;
    QFile file(QDir(m_dataDir).filePath(word + u".wav"_s));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    const std::optional<int> duration = wavDurationMs(bytes);
    const std::optional<WavSamples> wav = wavSamples(bytes);
    if (!duration || !wav)
        return;

    m_playing = true;
    const std::shared_ptr<soundserver::Playback> playback = soundserver::start(*wav, word);
    if (!playback->done) {
        QEventLoop loop;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
            if (playback->done)
                loop.quit();
        });
        watch.start(10);
        // A broken server may never answer: the file's own length, counted from the call,
        // bounds the whole wait.
        QTimer::singleShot(*duration + 150, &loop, &QEventLoop::quit);
        // Timers still run (they check soundPlaying()); clicks and keys wait for the sound's end.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        playback->cancel = true;
    }
    m_playing = false;
}

QSize QtDesktopServices::screenSize() {
    // Qt learns of a mode change only when the server's notice has been handled; the server knows now.
    if (QGuiApplication::platformName() == u"xcb"_s) {
        if (const std::optional<QSize> size = xrandr::currentOutputSize())
            return *size;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const qreal ratio = screen->devicePixelRatio();
    const QSize size = screen->size();
    return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
}

bool QtDesktopServices::setScreenSize(int width, int height) {
    if (!m_desktopSize.isValid())
        m_desktopSize = screenSize();
    if (QGuiApplication::platformName() != u"xcb"_s)
        return false;
    const QSize wanted(width, height);
    // Told before the change: a kill during it still finds the size owed.
    if (wanted != m_desktopSize && m_watcher.start(m_desktopSize))
        m_watcher.setChanged(true);
    const bool done = xrandr::setOutputSize(width, height);
    m_watcher.setChanged(xrandr::currentOutputSize().value_or(m_desktopSize) != m_desktopSize);
    return done;
}

QString QtDesktopServices::boxTitle() const {
    QString edition;
    if (!m_dataDir.isEmpty()) {
        SeasonStore store(m_dataDir);
        edition = Season(store).readText(file::VERSION);
    }
    return QString(40, u' ') + (edition.trimmed().isEmpty() ? u"GOLAZIUM"_s : edition);
}

void QtDesktopServices::printWindow(const QString &screenName) {
    QWidget *window = m_windows.value(screenName);
    if (!window)
        return;

    setBusyPointer(true);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // What the user would have printed, kept as a page of its own in the documents folder.
        const windowimage::PdfResult pdf =
            windowimage::savePdf(*window, windowimage::pdfFolder(), screenName, now());
        setBusyPointer(false);
        if (pdf.error.isEmpty())
            messageBox(
                boxTitle(),
                u"Aucune imprimante n'est configurée.\nL'écran a été enregistré en PDF dans le fichier :\n"_s +
                    QDir::toNativeSeparators(pdf.path),
                Icon::Information, Buttons::Ok);
        else
            messageBox(boxTitle(), u"Aucune imprimante n'est configurée.\n"_s + pdf.error, Icon::Exclamation,
                       Buttons::Ok);
        return;
    }

    // Qt draws widgets for a printer through one picture of the page: 300 dpi keeps it sharp.
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    printer.setDocName(u"GOLAZIUM "_s + screenName);
    // The screens are wider than tall: a landscape page gives the larger image.
    printer.setPageOrientation(window->width() > window->height() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    const bool printed = windowimage::drawOnPage(printer, *window);
    setBusyPointer(false);
    if (!printed)
        messageBox(boxTitle(), u"L'impression de l'écran a échoué."_s, Icon::Exclamation, Buttons::Ok);
}

QDateTime QtDesktopServices::now() {
    return QDateTime::currentDateTime();
}

bool QtDesktopServices::startTextEditor(const QString &filePath) {
    QStringList candidates;
    // xdg-open hands the file to the session's own choice, which needs a session to ask.
    if (!qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        candidates.append(u"xdg-open"_s);
    candidates << u"gnome-text-editor"_s << u"gedit"_s << u"kate"_s << u"kwrite"_s << u"mousepad"_s
               << u"pluma"_s << u"xed"_s << u"leafpad"_s << u"featherpad"_s;
    for (const QString &name : std::as_const(candidates)) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty() && QProcess::startDetached(program, {filePath}))
            return true;
    }
    return false;
}

void QtDesktopServices::setBusyPointer(bool busy) {
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_busyDepth;
    } else if (m_busyDepth > 0) {
        // Never pop a cursor that someone else pushed.
        QGuiApplication::restoreOverrideCursor();
        --m_busyDepth;
    }
}

} // namespace golazium
