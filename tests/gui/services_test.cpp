/*
 * Exercises the desktop services on real Qt objects: WAV headers, sounds, message and input boxes,
 * printing to PDF and the busy pointer. The boxes block their caller, so a test first arms
 * whenModal, then makes the call, and the armed action reads the box and closes it from inside.
 * The WAV cases are built byte by byte by small helpers that nest chunks into a RIFF file. The
 * print tests work in a temporary home with no printer configured and read the PDF back through
 * the poppler tools, whose pictures are compared with the window.
 */
#include "console/consoleids.h"
#include "consolescreen.h"
#include "shell/messagelayout.h"
#include "shell/windowconventions.h"
#include "ui/platform/qtservices.h"
#include "ui/platform/wavheader.h"
#include "ui/platform/windowimage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using namespace golazium;

namespace {

// A generous bound: the calls under test must not wait for a device that never answers.
constexpr qint64 kPatienceMs = 5000;

// Runs `act` on the first modal dialog that opens, from inside its event loop.
void whenModal(std::function<void(QDialog *)> act) {
    // Must be armed before the blocking call, whose event loop then makes the timer fire. Both
    // objects are on the heap because they outlive this function; the callback frees them.
    auto *poll = new QTimer;
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, elapsed, act] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Goes on polling until a dialog is there or the patience has run out; in the second case
        // the action is dropped and the polling ends.
        if (!dialog && elapsed->elapsed() < kPatienceMs)
            return;
        // Stopped before the action runs: a click may process events, and another tick would then
        // read the deleted clock. The timer is freed by deleteLater, since this code is called
        // from its own signal.
        poll->stop();
        poll->deleteLater();
        delete elapsed;
        if (dialog)
            act(dialog);
    });
    poll->start();
}

// The text must match exactly. Null when there is no such button, and callers then reject the
// dialog so that the blocked call can return.
QPushButton *buttonNamed(QDialog *dialog, const QString &text) {
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// The texts of the dialog's line labels, top to bottom (the icon label carries none).
QStringList shownLines(QDialog *dialog) {
    QList<QLabel *> labels;
    for (QLabel *l : dialog->findChildren<QLabel *>()) {
        if (l->pixmap().isNull())
            labels.append(l);
    }
    // Children are found in the order of the object tree, which need not be that of the screen, so
    // they are sorted by height.
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
    QStringList lines;
    for (QLabel *l : labels)
        lines.append(l->text());
    return lines;
}

// WAV numbers are little-endian, whatever the machine the tests run on.
void put16(QByteArray &b, quint16 v) {
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

void put32(QByteArray &b, quint32 v) {
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

// The declared size is separate from the body, so that a case can lie about it. A body of odd size
// gets a pad byte that its size does not count: 7 bytes are declared as 7 and take up 8.
QByteArray chunk(const char *id, const QByteArray &body, quint32 declared) {
    QByteArray c(id, 4);
    put32(c, declared);
    c.append(body);
    if (body.size() % 2)
        c.append('\0');
    return c;
}

QByteArray chunk(const char *id, const QByteArray &body) {
    return chunk(id, body, quint32(body.size()));
}

// A block is one sample of each channel: 2 channels of 16 bits make 4 bytes, and at 44100 a second
// that is 176400 bytes. With zeroByteRate that product is written as 0, and a reader must work it
// out from the other fields.
QByteArray fmtBody(quint32 rate, quint16 channels, quint16 bits, bool zeroByteRate = false) {
    const quint16 block = quint16(channels * bits / 8);
    QByteArray f;
    put16(f, 1); // PCM
    put16(f, channels);
    put32(f, rate);
    put32(f, zeroByteRate ? 0 : rate * block);
    put16(f, block);
    put16(f, bits);
    return f;
}

QByteArray riff(const QByteArray &chunks) {
    QByteArray w("RIFF");
    // The RIFF size covers the word WAVE, 4 bytes, and the chunks, but not the 8 bytes before it.
    put32(w, quint32(4 + chunks.size()));
    w.append("WAVE");
    w.append(chunks);
    return w;
}

// 8 kHz, mono, 16 bits: 16 000 bytes a second.
QByteArray tinyWav(int samples) {
    return riff(chunk("fmt ", fmtBody(8000, 1, 16)) + chunk("data", QByteArray(samples * 2, '\0')));
}

// A case without a duration is a file that must be refused.
struct WavCase {
    const char *name;
    QByteArray bytes;
    std::optional<int> ms;
};

// Found by GoogleTest when it prints a parameter, so that a failure shows the case's name and not
// its bytes.
void PrintTo(const WavCase &c, std::ostream *os) {
    *os << c.name;
}

class WavDuration : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavDuration, FromHeader) {
    EXPECT_EQ(wavDurationMs(GetParam().bytes), GetParam().ms);
    // What can be timed can be played, and nothing else is sent to the sound server.
    EXPECT_EQ(wavSamples(GetParam().bytes).has_value(), GetParam().ms.has_value());
}

TEST(WavSamples, GiveTheFormatAndTheSamplesPresent) {
    // 400 bytes unlike those of the LIST chunk, so that samples taken from the wrong place would
    // not compare equal. The LIST chunk is of odd size: its pad byte must be skipped to find the
    // format.
    const QByteArray sound(400, '\x11');
    const std::optional<WavSamples> w = wavSamples(riff(
        chunk("LIST", QByteArray(7, 'x')) + chunk("fmt ", fmtBody(44100, 2, 16)) + chunk("data", sound)));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->formatTag, 1);
    EXPECT_EQ(w->channels, 2);
    EXPECT_EQ(w->sampleRate, 44100);
    EXPECT_EQ(w->bitsPerSample, 16);
    EXPECT_EQ(w->samples, sound);
    const std::optional<WavSamples> cut =
        wavSamples(riff(chunk("fmt ", fmtBody(8000, 1, 16)) + chunk("data", sound, 0xFFFFFFFFu)));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->samples, sound) << "a data chunk longer than the file gives what is there";
}

// Durations are data bytes over bytes a second: 1600 / 16000 is 100 ms, 176400 / 176400 is 1000
// ms. A single sample lasts 0.125 ms and is rounded up to 1. The last case stops inside the format
// chunk, which runs from byte 20 to 35 while only 30 bytes are kept.
INSTANTIATE_TEST_SUITE_P(
    Headers, WavDuration,
    ::testing::Values(
        WavCase{"plain_pcm", tinyWav(800), 100},
        WavCase{"stereo_44k",
                riff(chunk("fmt ", fmtBody(44100, 2, 16)) + chunk("data", QByteArray(176400, '\0'))), 1000},
        WavCase{"rounds_up", tinyWav(1), 1},
        // Chunks before the sound, one of odd size with its pad byte.
        WavCase{"other_chunks_first",
                riff(chunk("LIST", QByteArray(7, 'x')) + chunk("fmt ", fmtBody(8000, 1, 16)) +
                     chunk("fact", QByteArray(4, '\0')) + chunk("data", QByteArray(3200, '\0'))),
                200},
        WavCase{"data_before_fmt",
                riff(chunk("data", QByteArray(1600, '\0')) + chunk("fmt ", fmtBody(8000, 1, 16))), 100},
        WavCase{"byte_rate_left_at_zero",
                riff(chunk("fmt ", fmtBody(8000, 1, 16, true)) + chunk("data", QByteArray(1600, '\0'))), 100},
        // A writer that never came back to fill in the size: time what is there.
        WavCase{
            "data_size_beyond_file",
            riff(chunk("fmt ", fmtBody(8000, 1, 16)) + chunk("data", QByteArray(1600, '\0'), 0xFFFFFFFFu)),
            100},
        WavCase{"empty", QByteArray(), std::nullopt},
        WavCase{"not_riff", QByteArray("RIFX") + tinyWav(10).mid(4), std::nullopt},
        WavCase{"not_wave", tinyWav(10).replace(8, 4, "AVI "), std::nullopt},
        WavCase{"no_data_chunk", riff(chunk("fmt ", fmtBody(8000, 1, 16))), std::nullopt},
        WavCase{"no_fmt_chunk", riff(chunk("data", QByteArray(1600, '\0'))), std::nullopt},
        WavCase{"short_fmt", riff(chunk("fmt ", QByteArray(8, '\0')) + chunk("data", QByteArray(16, '\0'))),
                std::nullopt},
        WavCase{"no_rate_at_all",
                riff(chunk("fmt ", fmtBody(0, 1, 16, true)) + chunk("data", QByteArray(16, '\0'))),
                std::nullopt},
        WavCase{"cut_inside_header", tinyWav(100).left(30), std::nullopt}),
    [](const auto &instance) { return std::string(instance.param.name); });

class ServicesTest : public ::testing::Test {
protected:
    // Declared before the services, which are built on its path.
    QTemporaryDir dir;
    QtDesktopServices services{dir.path()};
};

TEST_F(ServicesTest, MissingSoundIsSilence) {
    QElapsedTimer t;
    t.start();
    EXPECT_NO_THROW(services.playSound(u"ABSENT"_s));
    EXPECT_LT(t.elapsed(), kPatienceMs);
    EXPECT_FALSE(services.soundPlaying());
}

// The good sound lasts 50 ms, 400 samples at 8000 a second, and the broken one is four bytes long.
// Both calls must come back within the bound with nothing left playing.
TEST_F(ServicesTest, SoundReturnsWhenDone) {
    for (const auto &[word, bytes] :
         {std::pair{u"CLICK"_s, tinyWav(400)}, std::pair{u"BROKEN"_s, QByteArray("RIFF")}}) {
        QFile f(dir.filePath(word + u".wav"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QElapsedTimer t;
        t.start();
        services.playSound(word);
        EXPECT_LT(t.elapsed(), kPatienceMs) << word.toStdString();
        EXPECT_FALSE(services.soundPlaying());
    }
}

TEST_F(ServicesTest, ScreenSizeIsRefusedOffscreen) {
    // On a real X display the call could succeed and resize the user's screen.
    if (QGuiApplication::platformName() == u"xcb"_s)
        GTEST_SKIP() << "would change the display of the session";
    EXPECT_FALSE(services.setScreenSize(800, 600));
    EXPECT_TRUE(services.screenSize().isValid());
}

TEST_F(ServicesTest, MessageBoxShowsTheLinesAndAnswersCancel) {
    const QString title = QString(40, u' ') + u"GOLAZIUM 97"_s;
    // Three parts set apart by long runs of blanks, which the box must show as three lines without
    // the blanks.
    const QString text = QString(49, u' ') + u"ATTENTION ???"_s + QString(75, u' ') +
                         u"L'annulation efface les scores et le classement de la journée en cours."_s +
                         QString(55, u' ') + u"Vous devrez resaisir la journée n ° 12"_s;
    // Filled in while the box is open, since the dialog can no longer be read once messageBox has
    // returned.
    QString shownTitle;
    QString accessibleName;
    QString iconName;
    QStringList lines;
    QStringList buttons;
    int boxWidth = 0;
    whenModal([&](QDialog *d) {
        shownTitle = d->windowTitle();
        accessibleName = d->accessibleName();
        boxWidth = d->width();
        if (QWidget *icon = d->findChild<QWidget *>(u"icon"_s))
            iconName = icon->accessibleName();
        lines = shownLines(d);
        for (QPushButton *b : d->findChildren<QPushButton *>())
            buttons.append(b->text());
        if (QPushButton *cancel = buttonNamed(d, u"Annuler"_s))
            QTest::mouseClick(cancel, Qt::LeftButton);
        else
            d->reject();
    });
    EXPECT_EQ(services.messageBox(title, text, Icon::Question, Buttons::OkCancel), Answer::Cancel);
    // The window keeps the blanks that widen it; a screen reader hears the words.
    EXPECT_EQ(shownTitle, title);
    // The blanks at the head of the title count in the width: the box must be at least as wide as
    // the whole title in the application's font.
    EXPECT_GE(boxWidth, QFontMetrics(QApplication::font()).horizontalAdvance(title));
    EXPECT_EQ(accessibleName, u"GOLAZIUM 97"_s);
    EXPECT_EQ(iconName, u"Question"_s); // the icon is read, not only seen
    EXPECT_EQ(lines, messageLines(text));
    EXPECT_EQ(lines.size(), 3);
    // Sorted, because the order in which the buttons are found says nothing of their place.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({u"Annuler"_s, u"OK"_s}));
}

struct AnswerCase {
    const char *name;
    Buttons buttons;
    QString click; // empty: press Escape
    Answer expected;
};

void PrintTo(const AnswerCase &c, std::ostream *os) {
    *os << c.name;
}

class MessageBoxAnswers : public ServicesTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxAnswers, ButtonGivesItsAnswer) {
    const AnswerCase &c = GetParam();
    // Starts true because the Escape cases look for no button; only a button that was sought and
    // not found makes it false.
    bool found = true;
    whenModal([&](QDialog *d) {
        if (c.click.isEmpty()) {
            QTest::keyClick(d, Qt::Key_Escape);
            return;
        }
        QPushButton *b = buttonNamed(d, c.click);
        found = b != nullptr;
        if (b)
            QTest::mouseClick(b, Qt::LeftButton);
        else
            d->reject();
    });
    const Answer answer = services.messageBox(u"  T"_s, u"Texte"_s, Icon::Information, c.buttons);
    ASSERT_TRUE(found) << c.click.toStdString();
    EXPECT_EQ(answer, c.expected);
}

// Escape takes the answer that refuses, Cancel or No, and OK where that is the only button. Where
// Cancel is the default, a click on OK still answers OK.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxAnswers,
    ::testing::Values(
        AnswerCase{"ok", Buttons::Ok, u"OK"_s, Answer::Ok},
        AnswerCase{"ok_of_ok_cancel", Buttons::OkCancel, u"OK"_s, Answer::Ok},
        AnswerCase{"yes", Buttons::YesNo, u"Oui"_s, Answer::Yes},
        AnswerCase{"no", Buttons::YesNo, u"Non"_s, Answer::No},
        AnswerCase{"escape_ok", Buttons::Ok, QString(), Answer::Ok},
        AnswerCase{"escape_ok_cancel", Buttons::OkCancel, QString(), Answer::Cancel},
        AnswerCase{"escape_yes_no", Buttons::YesNo, QString(), Answer::No},
        AnswerCase{"ok_of_cancel_by_default", Buttons::OkCancelDefaultCancel, u"OK"_s, Answer::Ok},
        AnswerCase{"escape_cancel_by_default", Buttons::OkCancelDefaultCancel, QString(), Answer::Cancel}),
    [](const auto &instance) { return std::string(instance.param.name); });

// Return takes the default button: the first one, or Cancel where Cancel is the default.
TEST_F(ServicesTest, ReturnTakesTheDefaultButton) {
    // The key goes to the widget that has the focus, as it would from the keyboard, and to the
    // dialog if none has it.
    for (const auto &[buttons, expected] : {std::pair{Buttons::OkCancel, Answer::Ok},
                                            std::pair{Buttons::OkCancelDefaultCancel, Answer::Cancel}}) {
        whenModal(
            [](QDialog *d) { QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return); });
        EXPECT_EQ(services.messageBox(u"  T"_s, u"Texte"_s, Icon::Question, buttons), expected)
            << int(buttons);
    }
}

TEST_F(ServicesTest, InputBoxProposesAndCancelGivesEmpty) {
    QString prefilled;
    bool selected = false;
    QString shownTitle;
    whenModal([&](QDialog *d) {
        shownTitle = d->windowTitle();
        auto *edit = d->findChild<QLineEdit *>();
        if (edit) {
            prefilled = edit->text();
            // The proposed text must be selected, so that typing replaces it at once.
            selected = edit->selectedText() == edit->text();
            // Changed before Cancel is clicked, so that an empty answer shows the edit was dropped
            // as well as the proposal.
            edit->setText(u"LES CANARIS"_s);
        }
        if (QPushButton *cancel = buttonNamed(d, u"Annuler"_s))
            QTest::mouseClick(cancel, Qt::LeftButton);
        else
            d->reject();
    });
    const QString title = QString(28, u' ') + u"GOLAZIUM 97"_s;
    EXPECT_EQ(services.inputBox(title, QString(220, u' ') + u"Saisie du symbole"_s, u"CANARIS"_s), QString());
    EXPECT_EQ(shownTitle, title);
    EXPECT_EQ(prefilled, u"CANARIS"_s);
    EXPECT_TRUE(selected);
}

TEST_F(ServicesTest, InputBoxOkGivesTheEditedText) {
    whenModal([](QDialog *d) {
        if (auto *edit = d->findChild<QLineEdit *>())
            edit->setText(u"LES CANARIS"_s);
        if (QPushButton *ok = buttonNamed(d, u"OK"_s))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            d->reject();
    });
    EXPECT_EQ(services.inputBox(u"Club"_s, u"Saisie du symbole"_s, u"CANARIS"_s), u"LES CANARIS"_s);
}

// The user's folders moved into a home of the test's own, so that no PDF lands in the real one.
class TemporaryHome {
public:
    // The old values are read before they are overwritten. The configuration folder moves too,
    // because Qt on Linux looks there for a user's own choice of Documents folder and falls back
    // to the one under HOME.
    TemporaryHome() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(u".config"_s)));
    }
    // An empty value and an unset variable read the same here, and both are put back as unset.
    // This body runs before the members go, so the environment is restored before the temporary
    // folder is removed.
    ~TemporaryHome() {
        qputenv("HOME", m_home);
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
    }
    QString documents() const { return m_dir.filePath(u"Documents"_s); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
};

// Output of a poppler tool; empty when it is missing or fails.
QString runTool(const QString &tool, const QStringList &arguments) {
    // A missing or failing tool marks the test as failed but does not stop it; the caller goes on
    // with an empty text.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is missing (Debian package poppler-utils)";
        return {};
    }
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The mean colour of a part of an image.
QColor meanColour(const QImage &image, const QRect &area) {
    // bottom() and right() are the last row and column inside the area, hence <=. The area must
    // lie within the image, and an empty one gives an invalid colour instead of a division by
    // zero.
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// The console on its widgets, printed through the real services with no printer configured.
class PrintWithoutPrinter : public test::ConsoleScreen {
protected:
    // With a printer configured the test would use paper, so it is skipped. Otherwise the window
    // is registered under the name that the print call is given.
    void SetUp() override {
        if (!QPrinterInfo::defaultPrinter().isNull())
            GTEST_SKIP() << "a printer is configured: the test would print";
        desktop.registerWindow(u"DEMARRE"_s, &view);
    }
    void TearDown() override { desktop.unregisterWindow(u"DEMARRE"_s); }

    // Declared before the services, so that the home has already moved when they are built.
    TemporaryHome home;
    QtDesktopServices desktop{season.path()};
};

TEST_F(PrintWithoutPrinter, TheScreenGoesToAnA4LandscapePdfInTheDocumentsFolder) {
    QString title;
    QStringList lines;
    std::optional<Qt::CursorShape> pointer; // the override while the box is open, if any
    whenModal([&](QDialog *d) {
        title = d->windowTitle();
        lines = shownLines(d);
        if (const QCursor *c = QGuiApplication::overrideCursor())
            pointer = c->shape();
        if (const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS"); !dir.isEmpty())
            d->grab().save(QDir(dir).filePath(u"print-fallback-box.png"_s));
        d->reject();
    });
    // Does not return until the box is closed, so the action armed above has run by the next line.
    // The busy pointer must be gone both during the box and after it.
    windowconventions::print(desktop, u"DEMARRE"_s);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_NE(pointer, Qt::WaitCursor) << "the box is open under the busy pointer";
    EXPECT_EQ(title, QString(40, u' ') + u"GOLAZIUM 98"_s)
        << "titled with the edition title, after its blanks";

    const QStringList written = QDir(home.documents()).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1) << written.join(u", "_s).toStdString();
    // The date and time are those of the run, so only their form is checked, with two digits for
    // hours, minutes and seconds.
    EXPECT_TRUE(QRegularExpression(u"^GOLAZIUM DEMARRE \\d{4}-\\d\\d-\\d\\d \\d\\dh\\d\\dm\\d\\d\\.pdf$"_s)
                    .match(written.first())
                    .hasMatch())
        << written.first().toStdString();
    const QString pdf = QDir(home.documents()).filePath(written.first());
    EXPECT_EQ(lines, QStringList({u"Aucune imprimante n'est configurée."_s,
                                  u"L'écran a été enregistré en PDF dans le fichier :"_s, pdf}));

    const QString info = runTool(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"^Pages:\\s+1$"_s, QRegularExpression::MultilineOption)))
        << info.toStdString();
    // pdfinfo names the paper itself. The two captures are width and height in points, and
    // landscape means that the first is the larger.
    const QRegularExpressionMatch size =
        QRegularExpression(u"^Page size:\\s+([\\d.]+) x ([\\d.]+) pts \\(A4\\)"_s,
                           QRegularExpression::MultilineOption)
            .match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape";

    // The page as a picture: the window's image, proportions kept, as high as the page allows
    // inside its margins, centred, in the window's colours.
    QTemporaryDir pages;
    const QString stem = pages.filePath(u"page"_s);
    // With -singlefile the tool adds only .png to the stem and no page number.
    runTool(u"pdftoppm"_s, {u"-r"_s, u"50"_s, u"-png"_s, u"-singlefile"_s, pdf, stem});
    const QImage page(stem + u".png"_s);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    // Grows into the smallest rectangle around the pixels darker than 240, that is around the
    // window's image on the white page.
    QRect drawn;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 240)
                drawn |= QRect(x, y, 1, 1);
    ASSERT_FALSE(drawn.isEmpty()) << "a blank page";
    const QImage window = view.grab().toImage();
    const double windowRatio = double(window.width()) / window.height();
    EXPECT_NEAR(double(drawn.width()) / drawn.height(), windowRatio, 0.03);
    // 10 / 25.4 * 50 is 19.7, so 20 pixels. An A4 page on its side is about 413 pixels high at
    // this resolution, which leaves some 373 for the image.
    const int margin = qRound(10 / 25.4 * 50); // 10 mm at 50 dpi
    EXPECT_NEAR(drawn.height(), page.height() - 2 * margin, 3);
    // Centred: as many pixels are free to the left as to the right, where the last column is width
    // - 1.
    EXPECT_NEAR(drawn.left(), page.width() - 1 - drawn.right(), 2);
    // Scaling hardly moves a mean colour, so the printed window and the one on screen must agree
    // within 20 levels in each channel.
    const QColor onPage = meanColour(page, drawn);
    const QColor onScreen = meanColour(window, window.rect());
    EXPECT_NEAR(onPage.red(), onScreen.red(), 20);
    EXPECT_NEAR(onPage.green(), onScreen.green(), 20);
    EXPECT_NEAR(onPage.blue(), onScreen.blue(), 20);
    if (const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS"); !dir.isEmpty())
        page.save(QDir(dir).filePath(u"print-fallback-page.png"_s));
}

// The page is drawn from the widgets: its captions are text in the PDF, nothing of it is a screen
// grab, and the focus outline stays on the screen (the focus comes back after).
TEST_F(PrintWithoutPrinter, ThePageIsDrawnFromTheWidgetsWithoutTheFocusOutline) {
    // A widget has the focus only in an active window, so this must succeed before the focus is
    // set.
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // Prints, closes the box and renames the file. The new name no longer fits the filter
    // GOLAZIUM*.pdf, so the next print finds its own file and not this one.
    const auto printed = [&](const QString &stem) {
        whenModal([](QDialog *d) { d->reject(); });
        windowconventions::print(desktop, u"DEMARRE"_s);
        const QStringList written = QDir(home.documents()).entryList({u"GOLAZIUM*.pdf"_s}, QDir::Files);
        const QString pdf = QDir(home.documents()).filePath(written.value(0));
        const QString moved = QDir(home.documents()).filePath(stem + u".pdf"_s);
        QFile::rename(pdf, moved);
        return moved;
    };
    QWidget *focused = view.control(u"LANCEMENT"_s);
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    // Given as if by the Tab key, the case in which styles draw the outline that must stay off the
    // page.
    focused->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(focused->hasFocus());
    const QString withFocus = printed(u"focus"_s);
    view.activateWindow(); // from the box
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    EXPECT_TRUE(focused->hasFocus()) << "the focus came back after the print";
    focused->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    const QString withoutFocus = printed(u"none"_s);

    const QString text = runTool(u"pdftotext"_s, {u"-layout"_s, withFocus, u"-"_s});
    // Blanks are reduced to single ones on both sides, because -layout spreads the words out to
    // keep their places.
    for (const QString &caption : {shown(ids::console::LANCEMENT), shown(ids::console::QUIT)})
        EXPECT_TRUE(text.simplified().contains(caption.simplified())) << caption.toStdString() << " in\n"
                                                                      << text.toStdString();
    // No picture as large as the window: a grab would be one.
    const QString images = runTool(u"pdfimages"_s, {u"-list"_s, withFocus});
    // The first two lines are the table's headings. Fields 3 and 4 are a picture's width and
    // height in pixels, and the line after the last break is too short to have them.
    for (const QString &line : images.split(u'\n').mid(2)) {
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() > 4) {
            EXPECT_LT(fields[3].toInt() * fields[4].toInt(), view.width() * view.height() / 4)
                << line.toStdString();
        }
    }

    QTemporaryDir pages;
    const auto page = [&](const QString &pdf, const QString &stem) {
        runTool(u"pdftoppm"_s, {u"-r"_s, u"100"_s, u"-png"_s, u"-singlefile"_s, pdf, pages.filePath(stem)});
        // One pixel format for both pages, so that they compare alike.
        return QImage(pages.filePath(stem) + u".png"_s).convertToFormat(QImage::Format_RGB32);
    };
    const QImage a = page(withFocus, u"focus"_s);
    const QImage b = page(withoutFocus, u"none"_s);
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(a.size(), b.size());
    // The focused control's place on the page (the clock elsewhere may have moved on).
    QRect drawn;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qGray(a.pixel(x, y)) < 240)
                drawn |= QRect(x, y, 1, 1);
    // Page pixels for one window pixel. If a window 800 wide were drawn 1000 wide, the scale would
    // be 1.25 and a control at x = 40 would start 50 pixels into the drawing.
    const double scale = double(drawn.width()) / view.width();
    const QRect control(focused->mapTo(&view, QPoint()), focused->size());
    // The position is rounded down and the size up, so that the outline at the control's edges is
    // not missed; the result is then kept within the page.
    const QRect onPage =
        QRect(drawn.left() + qFloor(control.left() * scale), drawn.top() + qFloor(control.top() * scale),
              qCeil(control.width() * scale), qCeil(control.height() * scale))
            .intersected(a.rect());
    // Enough pixels to compare: over an empty area the count below would be 0 whatever was
    // printed.
    ASSERT_GT(onPage.width() * onPage.height(), 100);
    // Counts the pixels whose grey differs by more than 8 levels; smaller differences are let
    // pass.
    int differing = 0;
    for (int y = onPage.top(); y <= onPage.bottom(); ++y)
        for (int x = onPage.left(); x <= onPage.right(); ++x)
            differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 8;
    EXPECT_EQ(differing, 0) << "the focused control is printed as any other";
}

TEST_F(ServicesTest, APdfCopyNeverReplacesAnotherAndAFolderItCannotWriteIsSaid) {
    QPixmap image(300, 200);
    image.fill(Qt::darkCyan);
    // The same fixed second for both copies, so that their names collide and the second has to
    // take the suffix (2).
    const QDateTime when(QDate(1998, 5, 9), QTime(21, 5, 7));
    const windowimage::PdfResult first = windowimage::savePdf(image, dir.path(), u"DEMARRE"_s, when);
    const windowimage::PdfResult second = windowimage::savePdf(image, dir.path(), u"DEMARRE"_s, when);
    EXPECT_EQ(first.path, dir.filePath(u"GOLAZIUM DEMARRE 1998-05-09 21h05m07.pdf"_s));
    EXPECT_EQ(second.path, dir.filePath(u"GOLAZIUM DEMARRE 1998-05-09 21h05m07 (2).pdf"_s));
    EXPECT_TRUE(first.error.isEmpty() && second.error.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // Neither this folder nor its parent exists. The refusal must name it, give no path and not
    // create it.
    const QString missing = dir.filePath(u"absent/dossier"_s);
    const windowimage::PdfResult refused = windowimage::savePdf(image, missing, u"DEMARRE"_s, when);
    EXPECT_TRUE(refused.path.isEmpty());
    EXPECT_EQ(refused.error,
              u"L'écran n'a pas pu être enregistré en PDF dans le dossier « %1 »."_s.arg(missing));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(ServicesTest, BusyPointerLeavesOtherCursorsAlone) {
    // Qt keeps override cursors on a stack. Two calls with true and three with false must leave
    // the cross on top, so the services may remove only what they pushed themselves.
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    services.setBusyPointer(true);
    services.setBusyPointer(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    services.setBusyPointer(false);
    services.setBusyPointer(false);
    services.setBusyPointer(false); // one too many: must not pop the cross
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Removes the cross; an empty stack after that shows that no busy pointer was left under it.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
