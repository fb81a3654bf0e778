// The cups screen EUROPE: the panels read from the cup files, the information texts, the
// Intertoto decisions taken once and for good (C3 and TOTO), the hover texts and the bad files.
#include "cups/europeids.h"
#include "cups/europemodel.h"
#include "cups/europetexts.h"
#include "shell/messagelayout.h"
#include "support/fakeservices.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::europe;
namespace {

using test::FakeServices;
using test::TempSeason;

// Message titles end with this name after a run of blanks; the tests compare the number of blanks
// too.
const QString kEdition = u"GOLAZIUM 98"_s;

// Runs the screen without a window: a test clicks controls by name and index, then looks at the
// controls, at the messages and sounds the fake services recorded, and at the files of a temporary
// season.
class Europe : public ::testing::Test {
protected:
    Europe() : season(TempSeason::shipped()) {}

    // Builds a new model on the same season folder, as a later start of the screen would. The
    // services are cleared last, so a test counts only what happens after the opening; answers for
    // the questions must therefore be set after this call.
    EuropeModel &open() {
        model = std::make_unique<EuropeModel>(season.store(), services);
        model->open();
        services.clear();
        return *model;
    }
    Control &c(ControlId name, int index = 0) { return model->controls()(name, index); }
    void click(ControlId name, int index = 0) { model->click(name.toString(), index); }
    // Gives every visible panel, the menu panel COMPETITION first. Comparing the whole list also
    // catches a second panel left open behind the expected one.
    QStringList shownPanels() {
        QStringList shown;
        for (const ControlId p : QVector<ControlId>{id::COMPETITION} + EuropeModel::competitionPanels())
            if (c(p).visible)
                shown.append(p.toString());
        return shown;
    }
    // Read from the file and not from the screen, so that a check sees what was really written.
    QVector<IntertotoEntry> toto() {
        return layout::parseIntertoto(season.bytes(u"TOTO"_s), u"TOTO"_s, nullptr);
    }
    QStringList c3() { return layout::parseCountedNames(season.bytes(u"C3"_s), 8, u"C3"_s, nullptr); }
    void writeToto(const QVector<IntertotoEntry> &entries) {
        season.write(u"TOTO"_s, layout::formatIntertoto(entries));
    }
    void writeC3(const QStringList &names) { season.write(u"C3"_s, layout::formatCountedNames(names)); }
    // The model puts its hover text in the Message control; the caption is read back from there.
    QString hover(QStringView name, int index = 0) {
        model->hover(name.toString(), index);
        return c(id::Message).caption;
    }

    // The order matters: members are destroyed from last to first, so the model goes before the
    // services and the season whose store it was given.
    TempSeason season;
    FakeServices services;
    std::unique_ptr<EuropeModel> model;
};

TEST_F(Europe, EachEntryOpensItsPanelFilledFromItsFile) {
    open();
    EXPECT_EQ(shownPanels(), QStringList{id::COMPETITION.toString()});
    EXPECT_EQ(c(id::coupe_des_coupes).caption, u"Coupe des  Coupes"_s);
    struct Road {
        ControlId entry, panel, back;
        QVector<QPair<ControlId, int>> rows;
        QStringList names;
    };
    // Each road is the menu entry, the panel it opens, the button that leads back, and the rows
    // with the captions expected in them, names[i] for rows[i]. Index 0 is for a control that
    // stands alone. The shipped C3 has four clubs, so the fifth UEFA row is expected empty.
    const Road roads[] = {
        {id::champion,
         id::CDCHAMPIONS,
         id::CDCHAMPION,
         {{id::COCHAMPION, 1}, {id::COCHAMPION, 2}},
         {u"MONACO"_s, u"PARIS"_s}},
        {id::coupe_des_coupes, id::cdescoupe, id::RETOURCDC, {{id::COCOUPE, 1}}, {u"NICE"_s}},
        {id::COUPE_UEFA,
         id::UEFAS,
         id::retouruefa,
         {{id::UEFA, 1}, {id::UEFA, 2}, {id::UEFA, 3}, {id::UEFA, 4}, {id::UEFA, 5}},
         {u"STRASBOURG"_s, u"BORDEAUX"_s, u"METZ"_s, u"AUXERRE"_s, QString()}},
        {id::Intertoto,
         id::califintertoto,
         id::RETMENU,
         {{id::TOTOS, 1}, {id::TOTOS, 2}, {id::TOTOS, 3}, {id::TOTOS, 4}},
         {u"LYON"_s, u"BASTIA"_s, u"MONTPELLIER"_s, u"GUINGAMP"_s}},
        {id::france, id::coupefrance, id::CDFRANCE, {{id::COFRANCE, 0}}, {u"NICE"_s}},
        {id::ligue, id::COUPELIGUE, id::RETOURLIGUE, {{id::COLIGUE, 0}}, {u"STRASBOURG"_s}},
    };
    for (const Road &r : roads) {
        SCOPED_TRACE(r.entry.toString().toStdString());
        // Drops the sound of the previous road's return, so that one CLICK is all the entry may
        // have made.
        services.clear();
        click(r.entry);
        EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
        EXPECT_EQ(shownPanels(), QStringList{r.panel.toString()});
        for (int i = 0; i < r.rows.size(); ++i)
            EXPECT_EQ(c(r.rows[i].first, r.rows[i].second).caption, r.names[i]);
        click(r.back);
        EXPECT_EQ(shownPanels(), QStringList{id::COMPETITION.toString()});
    }
    EXPECT_TRUE(services.messages.isEmpty());
}

// The explanatory text moves down to make room for the second row: at 1860 with one club, at 2190
// with two, 330 lower.
TEST_F(Europe, TheCupWinnersCupShowsOneRowPerClubAndMovesItsText) {
    open();
    click(id::coupe_des_coupes);
    EXPECT_TRUE(c(id::COCOUPE, 1).visible);
    EXPECT_FALSE(c(id::COCOUPE, 2).visible);
    EXPECT_EQ(c(id::COMCDC).y, 1860);
    click(id::RETOURCDC);
    EXPECT_FALSE(c(id::COCOUPE, 1).visible);

    // Changed while the screen is open. The next click on the entry must show PARIS without a new
    // model, so the panel has to read its file each time it is opened.
    season.write(u"C2"_s, layout::formatCountedNames({u"NICE"_s, u"PARIS"_s}));
    click(id::coupe_des_coupes);
    EXPECT_TRUE(c(id::COCOUPE, 2).visible);
    EXPECT_EQ(c(id::COCOUPE, 2).caption, u"PARIS"_s);
    EXPECT_EQ(c(id::COMCDC).y, 2190);
}

TEST_F(Europe, TheUefaRowsKeepTheLegendsColours) {
    open();
    // The order follows the legend checked in the next test: red for the league cup winner, yellow
    // for the second, green for the third to fifth, blue for the clubs from the Intertoto. Rows
    // count from 1 and the array from 0.
    const Rgb colours[] = {colour::Red,        colour::LightYellow, colour::LightGreen, colour::LightGreen,
                           colour::LightGreen, colour::Cyan,        colour::Cyan,       colour::Cyan};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(c(id::UEFA, k).back, OptRgb(colours[k - 1])) << k;
}

TEST_F(Europe, TheInformationTextsShowInPlaceOfTheirButton) {
    open();
    // Each road is the menu entry, the information button, the text that takes its place and the
    // button back to the menu. Button and text are never shown together: a click on one hides it
    // and brings the other.
    const QVector<QVector<ControlId>> roads = {
        {id::champion, id::INFOSCHAMPIONS, id::COUPEDESCHAMPIONS, id::CDCHAMPION},
        {id::coupe_des_coupes, id::INFOSCDC, id::COMCDC, id::RETOURCDC},
        {id::COUPE_UEFA, id::infosuefa, id::COMMENTAIRE, id::retouruefa},
        {id::france, id::INFOSFRANCE, id::infoscoupedefrance, id::CDFRANCE},
        {id::ligue, id::INFOSLIGUE, id::COMLIGUE, id::RETOURLIGUE}};
    for (const QVector<ControlId> &r : roads) {
        SCOPED_TRACE(r[0].toString().toStdString());
        click(r[0]);
        EXPECT_FALSE(c(r[2]).visible);
        click(r[1]);
        EXPECT_FALSE(c(r[1]).visible);
        EXPECT_TRUE(c(r[2]).visible);
        EXPECT_EQ(c(r[2]).caption, europe::fixedText(r[2].toString()));
        click(r[2]);
        EXPECT_TRUE(c(r[1]).visible);
        EXPECT_FALSE(c(r[2]).visible);
        // Left with the text shown: next time the panel opens with its button again.
        click(r[1]);
        click(r[3]);
        click(r[0]);
        EXPECT_TRUE(c(r[1]).visible);
        EXPECT_FALSE(c(r[2]).visible);
        click(r[3]);
    }
    EXPECT_TRUE(services.messages.isEmpty());
    // The texts as they stand, runs of blanks and all; the runs part their lines.
    EXPECT_TRUE(europe::fixedText(id::COMMENTAIRE.toString())
                    .startsWith(u"        Fond rouge  :  vainqueur coupe de la ligue."_s));
    // Not every run of blanks parts a line: the double blanks around the colons stay inside
    // theirs, while the eight at the start are dropped.
    EXPECT_EQ(
        messageLines(europe::fixedText(id::COMMENTAIRE.toString())),
        (QStringList{
            u"Fond rouge  :  vainqueur coupe de la ligue."_s, u"Fond jaune : 2ème du dernier exercice"_s,
            u"( s'il n'est pas qualifié pour la C1 )."_s, u"Fond vert  :  3ème à 5ème du dernier exercice."_s,
            u"Fond bleu  :  issus de l' Intertoto"_s, u"(6ème à 9ème pour la France à l'indice U.E.F.A)"_s}));
    EXPECT_EQ(messageLines(c(id::comtoto).caption).value(2), u"cliquez sur \"Qualifié\"  ou \"Eliminé\" ."_s);
}

TEST_F(Europe, HintsAndPlaceholders) {
    open();
    click(id::infoscoupes);
    click(id::aidescoupes);
    click(id::Intertoto);
    click(id::InfosToto);
    for (const ControlId hint : {id::QUALIFIE, id::ELIMINE, id::FlecheQualifie, id::FlecheElimine})
        click(hint);
    // Eight clicks make eight sounds but seven messages, because the click on Intertoto only opens
    // its panel. The first three messages are the general notice, the last four the hint about the
    // check boxes, with a shorter run of blanks in the title.
    ASSERT_EQ(services.messages.size(), 7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(services.messages[i].text, Screen::noticeText());
        EXPECT_EQ(services.messages[i].title, QString(40, u' ') + kEdition);
        EXPECT_EQ(services.messages[i].icon, Icon::Information);
    }
    for (int i = 3; i < 7; ++i) {
        EXPECT_EQ(services.messages[i].text, u"Cliquez sur les cases à cocher pour valider."_s);
        EXPECT_EQ(services.messages[i].title, QString(32, u' ') + kEdition);
    }
    EXPECT_EQ(services.sounds.size(), 8);
}

// Follows one season through the whole life of the decisions: refused, taken, written, read again
// by the same screen and by a new one, then completed. The steps build on each other, so their
// order cannot be changed.
TEST_F(Europe, IntertotoDecisionsAreTakenOnceAndForGood) {
    open();
    const QStringList uefaBefore = c3();
    click(id::Intertoto);

    // A No leaves the row undecided and the files as they were.
    const QByteArray totoBefore = season.bytes(u"TOTO"_s);
    // The fake gives this answer to the next question. The later clicks queue none, and the fake's
    // own reply lets their decisions through.
    services.answers = {Answer::No};
    click(id::QUALIFIER, 2);
    EXPECT_FALSE(c(id::QUALIFIER, 2).checked);
    EXPECT_TRUE(c(id::QUALIFIER, 2).enabled);
    EXPECT_EQ(season.bytes(u"TOTO"_s), totoBefore);
    EXPECT_EQ(c3(), uefaBefore);

    // Qualify LYON: asked, congratulated, appended to C3 at once.
    services.clear();
    click(id::QUALIFIER, 1);
    ASSERT_EQ(services.messages.size(), 2);
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    // The run of blanks grows with the club's name: its length plus 42 for the question, plus 54
    // for the good wishes. LYON gives 46 and 58 blanks; BASTIA, further down, gives 48 for the
    // question and 6 + 46 = 52 for the regrets.
    EXPECT_EQ(services.messages[0].title, QString(4 + 42, u' ') + kEdition);
    EXPECT_EQ(services.messages[0].text, u"Qualification de LYON pour l'accession en coupe de L'U.E.F.A ?"_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Question);
    EXPECT_EQ(services.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(services.messages[1].title, QString(4 + 54, u' ') + kEdition);
    EXPECT_EQ(services.messages[1].text,
              u"Bonne chance à LYON en espérant qu'ils aillent aussi loin que BORDEAUX !!!"_s);
    EXPECT_EQ(services.messages[1].icon, Icon::Exclamation);
    // Checked before the panel is left: the club goes to the end of C3 with the decision itself,
    // and the clubs already there keep their order.
    EXPECT_EQ(c3(), uefaBefore + QStringList{u"LYON"_s});
    EXPECT_TRUE(c(id::QUALIFIER, 1).checked);
    EXPECT_FALSE(c(id::QUALIFIER, 1).enabled);
    // Both boxes of the row are locked, not just the one clicked, so the decision can be neither
    // repeated nor reversed.
    EXPECT_FALSE(c(id::ELIMINER, 1).enabled);
    EXPECT_EQ(hover(id::TOTOS, 1), u"LYON est qualifé"_s);

    // Eliminate BASTIA: C3 untouched.
    services.clear();
    click(id::ELIMINER, 2);
    ASSERT_EQ(services.messages.size(), 2);
    EXPECT_EQ(services.messages[0].title, QString(6 + 42, u' ') + kEdition);
    EXPECT_EQ(services.messages[0].text, u"Elimination de BASTIA pour l'accéssion en coupe de L'U.E.F.A ?"_s);
    EXPECT_EQ(services.messages[1].title, QString(6 + 46, u' ') + kEdition);
    EXPECT_EQ(services.messages[1].text,
              u"Dommage pour BASTIA, mais on espère les retrouver prochainement."_s);
    // The regrets carry the question icon but have only an Ok button, so no second answer is
    // expected.
    EXPECT_EQ(services.messages[1].icon, Icon::Question);
    EXPECT_EQ(services.messages[1].buttons, Buttons::Ok);
    EXPECT_EQ(c3(), uefaBefore + QStringList{u"LYON"_s});
    EXPECT_EQ(hover(id::TOTOS, 2), u"BASTIA est éliminé"_s);

    // Leaving the panel writes TOTO with its four rows.
    click(id::RETMENU);
    // The file keeps the undecided clubs as well, in their rows; a row's place ties the club to
    // its boxes.
    const QVector<IntertotoEntry> decided = {{u"LYON"_s, IntertotoState::Qualified},
                                             {u"BASTIA"_s, IntertotoState::Eliminated},
                                             {u"MONTPELLIER"_s, IntertotoState::Undecided},
                                             {u"GUINGAMP"_s, IntertotoState::Undecided}};
    EXPECT_EQ(toto(), decided);

    // Reopened, on this screen or on a new one: the decided rows are locked, the others free.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "the same screen" : "a new screen");
        if (pass == 1)
            open();
        click(id::Intertoto);
        EXPECT_TRUE(c(id::QUALIFIER, 1).checked);
        EXPECT_TRUE(c(id::ELIMINER, 2).checked);
        for (int k : {1, 2}) {
            EXPECT_FALSE(c(id::QUALIFIER, k).enabled) << k;
            EXPECT_FALSE(c(id::ELIMINER, k).enabled) << k;
        }
        EXPECT_TRUE(c(id::QUALIFIER, 3).enabled);
        EXPECT_TRUE(c(id::ELIMINER, 4).enabled);
        // The big button stays enabled as long as a row is undecided, here rows 3 and 4.
        EXPECT_TRUE(c(id::QUALIFIE).enabled);
        // A locked box is deaf.
        services.clear();
        click(id::ELIMINER, 1);
        EXPECT_TRUE(services.messages.isEmpty());
        EXPECT_FALSE(c(id::ELIMINER, 1).checked);
        // Leaving writes TOTO once more. The decisions must come out unchanged, and LYON must not
        // be added to C3 a second time.
        click(id::RETMENU);
        EXPECT_EQ(toto(), decided);
        EXPECT_EQ(c3(), uefaBefore + QStringList{u"LYON"_s});
    }

    // The last two decided: the big buttons and their arrows are disabled.
    click(id::Intertoto);
    click(id::QUALIFIER, 3);
    click(id::ELIMINER, 4);
    for (const ControlId b : {id::QUALIFIE, id::ELIMINE, id::FlecheQualifie, id::FlecheElimine})
        EXPECT_FALSE(c(b).enabled) << b.toString().toStdString();
    // C3 grows in the order of the qualifications. GUINGAMP was eliminated and is not added.
    EXPECT_EQ(c3(), uefaBefore + (QStringList{u"LYON"_s, u"MONTPELLIER"_s}));
}

TEST_F(Europe, TheDecisionReachesTotoAtOnce) {
    // A run that ends before the panel is left must not let the club be qualified twice.
    open();
    click(id::Intertoto);
    click(id::QUALIFIER, 4);
    // RETMENU has not been clicked, so the decision itself must have written the file. Row 4 of
    // the screen is entry 3 of the list; value() gives a default entry if the list is too short,
    // and the comparison then fails without a crash.
    EXPECT_EQ(toto().value(3), (IntertotoEntry{u"GUINGAMP"_s, IntertotoState::Qualified}));
}

// A qualification changes C3 and TOTO as one: killed at any call of its change, the next start
// finds the club in both or in neither; failed at any call, the screen says so and shows the
// decision taken only when the change was made.
TEST_F(Europe, AQualificationReachesC3AndTotoTogetherOrNotAtAll) {
    const QStringList uefaBefore = c3();
    const QByteArray totoBefore = season.bytes(u"TOTO"_s);
    // Does two things: reports a failure when only one of the files has the club, and returns true
    // only when both have it. Each call is therefore also a check that the files agree.
    const auto qualified = [&] {
        const bool inC3 = c3().contains(u"LYON"_s);
        const bool inToto = toto().value(0) == IntertotoEntry{u"LYON"_s, IntertotoState::Qualified};
        EXPECT_EQ(inC3, inToto) << "C3 and TOTO disagree";
        return inC3 && inToto;
    };
    // Puts both files back to their first state. Called before a scripted file system is
    // installed, so these writes are neither counted nor interrupted.
    const auto restore = [&] {
        writeC3(uefaBefore);
        season.write(u"TOTO"_s, totoBefore);
    };
    // A trial run that goes through, to learn how many file system calls one qualification makes.
    // The calls made by opening the screen and the panel are subtracted, because the loops below
    // install their file system only after those steps; call n then means the same in both.
    test::ScriptedFileSystem counter;
    season.store().setFileSystem(&counter);
    open();
    click(id::Intertoto);
    const int before = counter.calls;
    services.answers = {Answer::Yes};
    click(id::QUALIFIER, 1);
    const int calls = counter.calls - before;
    season.store().setFileSystem(nullptr);
    ASSERT_TRUE(qualified());
    // With fewer calls there would be hardly a point between the first and the last at which to
    // stop the change.
    ASSERT_GT(calls, 2);

    int kept = 0, made = 0;
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        restore();
        open();
        click(id::Intertoto);
        test::ScriptedFileSystem dying(test::ScriptedFileSystem::Mode::Die, n);
        season.store().setFileSystem(&dying);
        services.answers = {Answer::Yes};
        // The exception leaves the click at call n, as the end of the process would. The model is
        // then thrown away, since nothing it remembers would survive.
        EXPECT_THROW(click(id::QUALIFIER, 1), test::ScriptedFileSystem::Killed);
        season.store().setFileSystem(nullptr);
        model.reset();
        // A second store on the same folder plays the next start. It must recover before the files
        // are read, because the change may have been stopped halfway.
        ASSERT_TRUE(SeasonStore(season.path()).recover());
        (qualified() ? made : kept) += 1;
    }
    // Both outcomes must occur: an early death leaves the old files, a late one the finished
    // change. If one never came up, the loop would not have crossed the point where the change
    // takes effect.
    EXPECT_GT(kept, 0);
    EXPECT_GT(made, 0);

    // Unlike the deaths above, the program lives on: call n alone fails, the click returns, and
    // what the screen shows must agree with the files.
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failed call " + std::to_string(n));
        restore();
        open();
        click(id::Intertoto);
        test::ScriptedFileSystem failing(test::ScriptedFileSystem::Mode::FailOnce, n);
        season.store().setFileSystem(&failing);
        services.answers = {Answer::Yes};
        click(id::QUALIFIER, 1);
        // Taken out before the recovery and before the end of this pass, because the store holds
        // only a pointer to the local object.
        season.store().setFileSystem(nullptr);
        const QStringList told = services.messageTexts();
        // A decision counts as shown when the box is both checked and locked; checked alone could
        // still be changed.
        const bool shown = c(id::QUALIFIER, 1).checked && !c(id::QUALIFIER, 1).enabled;
        ASSERT_TRUE(SeasonStore(season.path()).recover());
        EXPECT_EQ(qualified(), shown) << told.join(u'\n').toStdString();
        if (!shown) {
            EXPECT_TRUE(told.join(u'\n').contains(u"Aucun fichier n'a été modifié"_s))
                << told.join(u'\n').toStdString();
            EXPECT_TRUE(c(id::QUALIFIER, 1).enabled) << "the row stays open to a decision";
        }
    }
}

TEST_F(Europe, AShortTotoIsWrittenBackWithFourRows) {
    // Three clubs, one in each state, leave row 4 without a club. This is an ordinary file for the
    // screen and brings no message.
    writeToto({{u"LYON"_s, IntertotoState::Undecided},
               {u"BASTIA"_s, IntertotoState::Qualified},
               {u"MONTPELLIER"_s, IntertotoState::Eliminated}});
    open();
    click(id::Intertoto);
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_EQ(c(id::TOTOS, 3).caption, u"MONTPELLIER"_s);
    EXPECT_EQ(c(id::TOTOS, 4).caption, QString());
    EXPECT_TRUE(c(id::QUALIFIER, 2).checked);
    EXPECT_FALSE(c(id::QUALIFIER, 2).enabled);
    EXPECT_TRUE(c(id::ELIMINER, 3).checked);
    // An empty row has nobody to qualify.
    EXPECT_FALSE(c(id::QUALIFIER, 4).enabled);
    EXPECT_FALSE(c(id::ELIMINER, 4).enabled);
    // What assistive technology calls the boxes: the decision and its club.
    EXPECT_EQ(model->accessibleName(id::QUALIFIER.toString(), 1).toStdString(), "Qualifier LYON");
    EXPECT_EQ(model->accessibleName(id::ELIMINER.toString(), 3).toStdString(), "Eliminer MONTPELLIER");
    EXPECT_EQ(model->accessibleName(id::QUALIFIER.toString(), 4).toStdString(), "Qualifier : ligne 4, vide");
    EXPECT_EQ(model->accessibleName(id::ELIMINER.toString(), 4).toStdString(), "Eliminer : ligne 4, vide");
    click(id::RETMENU);
    // The count comes first, then a name line and a state line for each row: 0 undecided, 1
    // qualified, 2 eliminated. The missing club becomes an empty name with state 0, and the count
    // becomes 4.
    EXPECT_EQ(season.bytes(u"TOTO"_s),
              QByteArray(" 4 \r\nLYON\r\n 0 \r\nBASTIA\r\n 1 \r\nMONTPELLIER\r\n 2 \r\n\r\n 0 \r\n"));
}

TEST_F(Europe, AQualificationIntoAFullUefaCupIsRefusedAndSaysWhy) {
    const QStringList full = {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s};
    writeC3(full);
    open();
    click(id::Intertoto);
    click(id::QUALIFIER, 1);
    // The single message is the refusal: with C3 full, the question is not asked at all.
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].icon, Icon::Exclamation);
    EXPECT_TRUE(services.messages[0].text.contains(u"LYON"_s));
    EXPECT_FALSE(c(id::QUALIFIER, 1).checked);
    EXPECT_TRUE(c(id::QUALIFIER, 1).enabled);
    EXPECT_EQ(c3(), full);
    // One line for the count and eight for the clubs: no ninth name was written.
    EXPECT_EQ(season.bytes(u"C3"_s).count('\n'), 9);
    // Elimination stays possible.
    click(id::ELIMINER, 1);
    // An elimination adds nothing to C3, so a full cup does not stand in its way.
    EXPECT_TRUE(c(id::ELIMINER, 1).checked);

    // A C3 that claims more than eight clubs is read as eight and told.
    season.write(u"C3"_s, " 9 \r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\n");
    open();
    click(id::COUPE_UEFA);
    // The ninth club, I, is cut off and H stays last. The eight that remain fill the cup, which is
    // why the qualification of BASTIA below is refused.
    EXPECT_EQ(c(id::UEFA, 8).caption, u"H"_s);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier C3 est endommagé ou absent."_s));
    click(id::retouruefa);
    click(id::Intertoto);
    click(id::QUALIFIER, 2);
    EXPECT_EQ(services.messages.size(), 2) << "the damage is told once, then the refusal";
    EXPECT_FALSE(c(id::QUALIFIER, 2).checked);
}

TEST_F(Europe, ATotoOfMoreThanFourClubsIsReadAsFourAndTold) {
    season.write(
        u"TOTO"_s,
        " 5 \r\nLYON\r\n 0 \r\nBASTIA\r\n 0 \r\nMONTPELLIER\r\n 0 \r\nGUINGAMP\r\n 0 \r\nNICE\r\n 0 \r\n");
    open();
    click(id::Intertoto);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier TOTO est endommagé ou absent."_s));
    EXPECT_EQ(c(id::TOTOS, 4).caption, u"GUINGAMP"_s);
    click(id::RETMENU);
    // Leaving the panel writes what was read, the first four clubs. NICE, the fifth, is gone from
    // the file, which is then whole.
    EXPECT_EQ(toto().size(), 4);
    EXPECT_TRUE(season.bytes(u"TOTO"_s).startsWith(" 4 \r\n"));
    click(id::Intertoto);
    EXPECT_EQ(services.messages.size(), 1) << "written back whole: nothing more to tell";
}

TEST_F(Europe, MissingFilesShowEmptyRowsAndAreToldOnce) {
    for (const QString &f : {u"C1"_s, u"C2"_s, u"COUPEFRA"_s})
        season.store().remove(f);
    open();
    click(id::champion);
    EXPECT_EQ(c(id::COCHAMPION, 1).caption, QString());
    click(id::CDCHAMPION);
    click(id::coupe_des_coupes);
    // A missing file shows differently here: the champions' row stays with an empty caption, while
    // a cup winners' row without a club is hidden.
    EXPECT_FALSE(c(id::COCOUPE, 1).visible);
    click(id::RETOURCDC);
    click(id::france);
    click(id::CDFRANCE);
    click(id::champion);
    // One message for each of the three files. The champions' panel is opened twice, and its
    // second opening must not add a fourth.
    EXPECT_EQ(services.messageTexts().size(), 3);
    for (const QString &t : services.messageTexts())
        EXPECT_TRUE(t.contains(u"endommagé"_s)) << t.toStdString();
}

TEST_F(Europe, HoverTexts) {
    open();
    // Texts that depend on no file. A panel's background and an empty name give an empty text,
    // which clears what the last control left in the message area; an arrow gives the text of its
    // big button.
    const std::pair<QStringView, QString> fixed[] = {
        {id::COMPETITION, QString()},
        {QStringView(), QString()},
        {id::califintertoto, QString()},
        {id::COMMENTAIRE, u"Message"_s},
        {id::comtoto, u"Message"_s},
        {id::Message, u"Zone de messages"_s},
        {id::incidence, u"Liste des coupes d'europe"_s},
        {id::champion, u"Ligue des Champions"_s},
        {id::coupe_des_coupes, u"Coupe des  Coupes"_s},
        {id::coupetoto, u"COUPE INTERTOTO"_s},
        {id::QUALIFIE, u"Bouton qualifié"_s},
        {id::FlecheElimine, u"Bouton éliminé"_s},
        {id::RETOUR_MENU, u"Retour Menu"_s},
        {id::RETMENU, u"Retour Coupes"_s},
        {id::retouruefa, u"Retour Coupes"_s},
        {id::infoscoupes, u"infos Coupes"_s},
        {id::aidescoupes, u"Aide Coupes"_s},
        {id::INFOSCHAMPIONS, u"Infos Ligue des Champions"_s},
        {id::INFOSCDC, u"Infos Coupe des Coupes"_s},
        {id::infosuefa, u"Infos Coupe U.E.F.A"_s},
        {id::InfosToto, u"Infos Coupe InterToto"_s},
        {id::INFOSFRANCE, u"Infos Coupe de France"_s},
        {id::INFOSLIGUE, u"Infos Coupe de la ligue"_s},
    };
    for (const auto &[name, text] : fixed)
        EXPECT_EQ(hover(name), text) << name.toString().toStdString();
    // These texts hold club names, which the rows get from the file when their panel opens.
    // MONTPELLIER is still undecided, so its name stands alone, without the state added for a
    // decided club.
    click(id::Intertoto);
    EXPECT_EQ(hover(id::TOTOS, 3), u"MONTPELLIER"_s);
    EXPECT_EQ(hover(id::QUALIFIER, 3), u"Cliquez si qualification de MONTPELLIER"_s);
    EXPECT_EQ(hover(id::ELIMINER, 4), u"Cliquez si élimination de GUINGAMP"_s);
    click(id::RETMENU);
    click(id::COUPE_UEFA);
    EXPECT_EQ(hover(id::UEFA, 2), u"BORDEAUX"_s);
}

TEST_F(Europe, TheReturnHidesTheScreenAndItComesBackAsItWas) {
    open();
    click(id::COUPE_UEFA);
    click(id::retouruefa);
    click(id::RETOUR_MENU);
    const std::optional<Navigation> nav = model->takeNavigation();
    // Stops here if the click asked for no navigation, because the lines below read through the
    // optional.
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    EXPECT_EQ(nav->leave, Leave::Hide);
    // The same model is shown again, not a new one, so the rows filled before the return must
    // still hold their clubs.
    model->showAgain();
    EXPECT_EQ(c(id::UEFA, 1).caption, u"STRASBOURG"_s);
    EXPECT_EQ(model->window().title, u"  GOLAZIUM 98  COUPES D'EUROPE"_s);
}

} // namespace
} // namespace golazium
