#include "shell/messagelayout.h"
#include "ui/platform/qtservices.h"
#include "ui/platform/wavheader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace golazium;

namespace {

// A generous bound: the calls under test must not wait for a device that never answers.
constexpr qint64 kPatienceMs = 5000;

// Runs `act` on the first modal dialog that opens, from inside its event loop.
void whenModal(std::function<void(QDialog *)> act) {
    auto *poll = new QTimer;
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, elapsed, act] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog && elapsed->elapsed() < kPatienceMs)
            return;
        poll->stop();
        poll->deleteLater();
        delete elapsed;
        if (dialog)
            act(dialog);
    });
    poll->start();
}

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
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
    QStringList lines;
    for (QLabel *l : labels)
        lines.append(l->text());
    return lines;
}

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
    put32(w, quint32(4 + chunks.size()));
    w.append("WAVE");
    w.append(chunks);
    return w;
}

// 8 kHz, mono, 16 bits: 16 000 bytes a second.
QByteArray tinyWav(int samples) {
    return riff(chunk("fmt ", fmtBody(8000, 1, 16)) + chunk("data", QByteArray(samples * 2, '\0')));
}

struct WavCase {
    const char *name;
    QByteArray bytes;
    std::optional<int> ms;
};

void PrintTo(const WavCase &c, std::ostream *os) {
    *os << c.name;
}

class WavDuration : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavDuration, FromHeader) {
    EXPECT_EQ(wavDurationMs(GetParam().bytes), GetParam().ms);
}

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
    [](const auto &info) { return std::string(info.param.name); });

class ServicesTest : public ::testing::Test {
protected:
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
    if (QGuiApplication::platformName() == u"xcb"_s)
        GTEST_SKIP() << "would change the display of the session";
    EXPECT_FALSE(services.setScreenSize(800, 600));
    EXPECT_TRUE(services.screenSize().isValid());
}

TEST_F(ServicesTest, MessageBoxShowsTheLinesAndAnswersCancel) {
    const QString title = QString(40, u' ') + u"GOLAZIUM 97"_s;
    const QString text = QString(49, u' ') + u"ATTENTION ???"_s + QString(75, u' ') +
                         u"L'annulation efface les scores et le classement de la journée en cours."_s +
                         QString(55, u' ') + u"Vous devrez resaisir la journée n ° 12"_s;
    QString shownTitle;
    QString accessibleName;
    QString iconName;
    QStringList lines;
    QStringList buttons;
    whenModal([&](QDialog *d) {
        shownTitle = d->windowTitle();
        accessibleName = d->accessibleName();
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
    EXPECT_EQ(shownTitle, u"GOLAZIUM 97"_s);
    EXPECT_EQ(accessibleName, u"GOLAZIUM 97"_s);
    EXPECT_EQ(iconName, u"Question"_s); // the icon is read, not only seen
    EXPECT_EQ(lines, messageLines(text));
    EXPECT_EQ(lines.size(), 3);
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

INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxAnswers,
    ::testing::Values(AnswerCase{"ok", Buttons::Ok, u"OK"_s, Answer::Ok},
                      AnswerCase{"ok_of_ok_cancel", Buttons::OkCancel, u"OK"_s, Answer::Ok},
                      AnswerCase{"yes", Buttons::YesNo, u"Oui"_s, Answer::Yes},
                      AnswerCase{"no", Buttons::YesNo, u"Non"_s, Answer::No},
                      AnswerCase{"escape_ok", Buttons::Ok, QString(), Answer::Ok},
                      AnswerCase{"escape_ok_cancel", Buttons::OkCancel, QString(), Answer::Cancel},
                      AnswerCase{"escape_yes_no", Buttons::YesNo, QString(), Answer::No}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ServicesTest, InputBoxProposesAndCancelGivesEmpty) {
    QString prefilled;
    bool selected = false;
    whenModal([&](QDialog *d) {
        auto *edit = d->findChild<QLineEdit *>();
        if (edit) {
            prefilled = edit->text();
            selected = edit->selectedText() == edit->text();
            edit->setText(u"LES CANARIS"_s);
        }
        if (QPushButton *cancel = buttonNamed(d, u"Annuler"_s))
            QTest::mouseClick(cancel, Qt::LeftButton);
        else
            d->reject();
    });
    EXPECT_EQ(services.inputBox(u"Club"_s, QString(220, u' ') + u"Saisie du symbole"_s, u"CANARIS"_s),
              QString());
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

TEST_F(ServicesTest, PrintWithoutPrinterSaysSo) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is configured: the test would print";
    QStringList lines;
    whenModal([&](QDialog *d) {
        lines = shownLines(d);
        d->reject();
    });
    QWidget window;
    services.registerWindow(u"DEMARRE"_s, &window);
    services.printWindow(u"DEMARRE"_s);
    EXPECT_EQ(lines,
              QStringList({u"Aucune imprimante n'est configurée : l'écran ne peut pas être imprimé."_s}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ServicesTest, BusyPointerLeavesOtherCursorsAlone) {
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
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
