// SAUVEGARDES and CORBEILLE on their real widgets: a copy made and picked by the pointer, the load
// asked and carried out, the bin's list; screenshots when GOLAZIUM_SCREENSHOTS names a folder.
#include "accesstable.h"
#include "backups/backupsids.h"
#include "backups/backupsscreen.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "support/seasonfixture.h"
#include "ui/screenview.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

namespace id = ids::backups;
using test::FakeServices;
using test::TempSeason;

// Holds one screen ready for a test: its fake services, its model and its real widgets, with
// helpers that act through the widgets as a user would. Model must be constructible from a
// season's store and the services.
template <class Model> class Shown {
public:
    // The view is shown first because clickOn refuses a widget that is not visible; the sync comes
    // after open so the widgets show what the model has just loaded.
    explicit Shown(TempSeason &season) : model(season.store(), services), view(model, services) {
        view.show();
        model.open();
        view.sync();
    }
    // Reads a button's caption. A missing control and one that is not a QAbstractButton both give
    // an empty string, so compare the result with non-empty text.
    QString text(ControlId name, int index = 0) {
        auto *b = qobject_cast<QAbstractButton *>(view.control(name.toString(), index));
        return b ? b->text() : QString();
    }
    // Clicks the middle of the control, then syncs so that the next read sees the result. A failed
    // ASSERT leaves only this helper; the calling test carries on.
    void clickOn(ControlId name, int index = 0) {
        QWidget *w = view.control(name.toString(), index);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton);
        view.sync();
    }
    // Does nothing unless the variable is set. The result of save is not checked, so a picture
    // that cannot be written does not fail the test.
    void snapshot(const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        model.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(file));
    }
    // Declaration order matters: the model is built from services, and the view from both.
    // Destruction runs the other way, so the view goes first.
    FakeServices services;
    Model model;
    ScreenView view;
};

TEST(BackupsView, ACopyIsMadePickedAndLoadedByThePointer) {
    TempSeason season = TempSeason::shipped();
    test::playMatchDays(season, 2);
    Shown<BackupsModel> screen(season);
    EXPECT_EQ(screen.view.size(), QSize(776, 499));
    test::expectAccessRules(screen.view, screen.model);
    // No copy exists yet, so even the first row is hidden.
    EXPECT_FALSE(screen.view.control(id::NOM.toString(), 1)->isVisible());

    screen.clickOn(id::SAUVER);
    test::playMatchDays(season, 3);
    // Copy names carry the date and time to the minute; a week later the second one reads
    // 1997-09-14 instead of 1997-09-07.
    screen.services.clock = screen.services.clock.addDays(7);
    screen.clickOn(id::SAUVER);
    ASSERT_EQ(screen.model.entries().size(), 2);
    // The newest copy comes first: row 1 is the second save, row 2 the one made at day 2.
    EXPECT_EQ(screen.text(id::NOM, 1), u"1997-98_1997-09-14_20h30"_s);
    EXPECT_EQ(screen.text(id::JOURNEE, 2), u"2"_s);
    // Taken before the load, to show afterwards that the file really changed.
    const QByteArray table = season.bytes(u"CLASSE"_s);

    screen.clickOn(id::DATE, 2);
    // Rows count from 1 and picked() from 0, so a click on row 2 gives 1.
    EXPECT_EQ(screen.model.picked(), 1);
    screen.snapshot(u"sauvegardes.png"_s);
    // The answer must be queued before the click, since loading asks its question while the click
    // is handled.
    screen.services.answers = {Answer::Ok};
    screen.clickOn(id::CHARGER);
    EXPECT_EQ(screen.services.messages.size(), 1);
    EXPECT_EQ(season.season().readStandingsDay(), 2);
    EXPECT_NE(season.bytes(u"CLASSE"_s), table);
    test::expectAccessRules(screen.view, screen.model);

    // Opened after the load, which put the replaced season in the bin: hence exactly one entry.
    Shown<BinModel> bin(season);
    ASSERT_EQ(bin.model.entries().size(), 1);
    EXPECT_EQ(bin.text(id::RAISON, 1), u"remplacée par un chargement"_s);
    // Restoring needs a picked row, so the button is enabled only after the click below.
    EXPECT_FALSE(bin.view.control(id::RESTAURER.toString())->isEnabled());
    bin.clickOn(id::NOM, 1);
    EXPECT_TRUE(bin.view.control(id::RESTAURER.toString())->isEnabled());
    test::expectAccessRules(bin.view, bin.model);
    bin.snapshot(u"corbeille.png"_s);
}

// What assistive technology sees: one Tab stop per row (its name cell, named with the whole row),
// the other cells answer the pointer only; an empty row is neither named nor reached.
TEST(BackupsView, EveryControlAsAssistiveTechnologySeesIt) {
    TempSeason season = TempSeason::shipped();
    Shown<BackupsModel> screen(season);
    // One copy fills row 1 and leaves the others empty, so the table covers both kinds of row.
    screen.clickOn(id::SAUVER);
    using R = QAccessible::Role;
    using test::fixed;
    const QString pick = u"Choisir cette sauvegarde"_s;
    // Follows from the fake clock's starting time, as do the dates expected below.
    const QString name = u"1997-98_1997-09-07_20h30"_s;
    // Gives the text for row 1 and an empty string for the rest.
    auto onRowOne = [](const QString &text) { return [text](int i) { return i == 1 ? text : QString(); }; };
    // Each control needs exactly one row here, in any order. For NOM the final function decides
    // the Tab stop and the plain false is ignored.
    const QList<test::AccessRow> rows = {
        {id::FOND.toString(), R::Grouping, false, fixed({}), fixed({})},
        {id::LISTE.toString(), R::Grouping, false, fixed({}), fixed({})},
        {id::TITRE.toString(), R::StaticText, false, fixed(u"SAUVEGARDES / CHARGEMENTS"_s), fixed({})},
        {id::ENTETE.toString(), R::StaticText, false,
         [](int i) {
             // Headings count from 1, the list from 0; value() gives an empty string outside the
             // list.
             return QStringList{u"Sauvegarde"_s, u"Journée"_s, u"Faite le"_s, u"Origine"_s}.value(i - 1);
         },
         fixed({}), 1, 4},
        {id::NOM.toString(), R::Button, false,
         onRowOne(name + u", Journée : 0, Faite le : 07/09/1997 20:30, Origine : demandée"_s), fixed(pick), 1,
         ids::backups::kRows, [](int i) { return i == 1; }},
        {id::JOURNEE.toString(), R::Button, false, onRowOne(u"0"_s), fixed(pick), 1, ids::backups::kRows},
        {id::DATE.toString(), R::Button, false, onRowOne(u"07/09/1997 20:30"_s), fixed(pick), 1,
         ids::backups::kRows},
        {id::RAISON.toString(), R::Button, false, onRowOne(u"demandée"_s), fixed(pick), 1,
         ids::backups::kRows},
        {id::PAGEPREC.toString(), R::Button, true, fixed(u"Page précédente"_s),
         fixed(u"Page précédente de la liste"_s)},
        {id::PAGE.toString(), R::StaticText, false, fixed(u"Page 1 / 1"_s), fixed({})},
        {id::PAGESUIV.toString(), R::Button, true, fixed(u"Page suivante"_s),
         fixed(u"Page suivante de la liste"_s)},
        {id::ETAT.toString(), R::StaticText, false, fixed(u"Saison sauvegardée dans « "_s + name + u" »."_s),
         fixed({})},
        {id::SAUVER.toString(), R::Button, true, fixed(u"Sauvegarder maintenant"_s),
         fixed(u"Copier maintenant toute la saison"_s)},
        {id::CHARGER.toString(), R::Button, true, fixed(u"Charger la sauvegarde"_s),
         fixed(u"Remplacer la saison par la sauvegarde choisie"_s)},
        {id::SUPPRIMER.toString(), R::Button, true, fixed(u"Mettre à la corbeille"_s),
         fixed(u"Mettre la sauvegarde choisie à la corbeille"_s)},
        {id::DATES.toString(), R::StaticText, false, fixed(u"07/09/1997"_s), fixed({})},
        {id::HORLOGE.toString(), R::StaticText, false, fixed({}), fixed({})},
        {id::RETOUR.toString(), R::Button, true, fixed(u"Retour"_s), fixed(u"Retour"_s)},
        {id::MESSAGE.toString(), R::StatusBar, false, fixed(u"Messages"_s), fixed({})},
        {id::MINIMISER.toString(), R::Button, true, fixed(u"Réduire"_s), fixed(u"Réduire la fenêtre"_s)},
        {id::IMP.toString(), R::Button, true, fixed(u"Imprimer"_s), fixed(u"Imprimer cet écran"_s)},
    };
    test::expectAccessTable(screen.view, screen.model, rows);
    // Still checks the house rules when a failed ASSERT has made the table check return early.
    test::expectAccessRules(screen.view, screen.model);
}

} // namespace
} // namespace golazium
