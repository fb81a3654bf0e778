// The cups screen EUROPE: the panels read from the cup files, the information texts, the
// Intertoto decisions taken once and for good (C3 and TOTO), the hover texts and the bad files.
#include "cups/europemodel.h"
#include "cups/europetexts.h"
#include "shell/messagelayout.h"
#include "support/fakeservices.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

const QString kEdition = u"GOLAZIUM 98"_s;

class Europe : public ::testing::Test {
protected:
    Europe() : season(TempSeason::shipped()) {}

    EuropeModel &open() {
        model = std::make_unique<EuropeModel>(season.store(), services);
        model->open();
        services.clear();
        return *model;
    }
    Control &c(const QString &name, int index = 0) { return model->controls()(name, index); }
    void click(const QString &name, int index = 0) { model->click(name, index); }
    QStringList shownPanels() {
        QStringList shown;
        for (const QString &p : QStringList{u"COMPETITION"_s} + EuropeModel::competitionPanels())
            if (c(p).visible)
                shown.append(p);
        return shown;
    }
    QVector<IntertotoEntry> toto() {
        return layout::parseIntertoto(season.bytes(u"TOTO"_s), u"TOTO"_s, nullptr);
    }
    QStringList c3() { return layout::parseCountedNames(season.bytes(u"C3"_s), 8, u"C3"_s, nullptr); }
    void writeToto(const QVector<IntertotoEntry> &entries) {
        season.write(u"TOTO"_s, layout::formatIntertoto(entries));
    }
    void writeC3(const QStringList &names) { season.write(u"C3"_s, layout::formatCountedNames(names)); }
    QString hover(const QString &name, int index = 0) {
        model->hover(name, index);
        return c(u"Message"_s).caption;
    }

    TempSeason season;
    FakeServices services;
    std::unique_ptr<EuropeModel> model;
};

TEST_F(Europe, EachEntryOpensItsPanelFilledFromItsFile) {
    open();
    EXPECT_EQ(shownPanels(), QStringList{u"COMPETITION"_s});
    EXPECT_EQ(c(u"coupe_des_coupes"_s).caption, u"Coupe des  Coupes"_s);
    struct Road {
        QString entry, panel, back;
        QVector<QPair<QString, int>> rows;
        QStringList names;
    };
    const Road roads[] = {
        {u"champion"_s,
         u"CDCHAMPIONS"_s,
         u"CDCHAMPION"_s,
         {{u"COCHAMPION"_s, 1}, {u"COCHAMPION"_s, 2}},
         {u"MONACO"_s, u"PARIS"_s}},
        {u"coupe_des_coupes"_s, u"cdescoupe"_s, u"RETOURCDC"_s, {{u"COCOUPE"_s, 1}}, {u"NICE"_s}},
        {u"COUPE_UEFA"_s,
         u"UEFAS"_s,
         u"retouruefa"_s,
         {{u"UEFA"_s, 1}, {u"UEFA"_s, 2}, {u"UEFA"_s, 3}, {u"UEFA"_s, 4}, {u"UEFA"_s, 5}},
         {u"STRASBOURG"_s, u"BORDEAUX"_s, u"METZ"_s, u"AUXERRE"_s, QString()}},
        {u"Intertoto"_s,
         u"califintertoto"_s,
         u"RETMENU"_s,
         {{u"TOTOS"_s, 1}, {u"TOTOS"_s, 2}, {u"TOTOS"_s, 3}, {u"TOTOS"_s, 4}},
         {u"LYON"_s, u"BASTIA"_s, u"MONTPELLIER"_s, u"GUINGAMP"_s}},
        {u"france"_s, u"coupefrance"_s, u"CDFRANCE"_s, {{u"COFRANCE"_s, 0}}, {u"NICE"_s}},
        {u"ligue"_s, u"COUPELIGUE"_s, u"RETOURLIGUE"_s, {{u"COLIGUE"_s, 0}}, {u"STRASBOURG"_s}},
    };
    for (const Road &r : roads) {
        SCOPED_TRACE(r.entry.toStdString());
        services.clear();
        click(r.entry);
        EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
        EXPECT_EQ(shownPanels(), QStringList{r.panel});
        for (int i = 0; i < r.rows.size(); ++i)
            EXPECT_EQ(c(r.rows[i].first, r.rows[i].second).caption, r.names[i]);
        click(r.back);
        EXPECT_EQ(shownPanels(), QStringList{u"COMPETITION"_s});
    }
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(Europe, TheCupWinnersCupShowsOneRowPerClubAndMovesItsText) {
    open();
    click(u"coupe_des_coupes"_s);
    EXPECT_TRUE(c(u"COCOUPE"_s, 1).visible);
    EXPECT_FALSE(c(u"COCOUPE"_s, 2).visible);
    EXPECT_EQ(c(u"COMCDC"_s).y, 1860);
    click(u"RETOURCDC"_s);
    EXPECT_FALSE(c(u"COCOUPE"_s, 1).visible);

    season.write(u"C2"_s, layout::formatCountedNames({u"NICE"_s, u"PARIS"_s}));
    click(u"coupe_des_coupes"_s);
    EXPECT_TRUE(c(u"COCOUPE"_s, 2).visible);
    EXPECT_EQ(c(u"COCOUPE"_s, 2).caption, u"PARIS"_s);
    EXPECT_EQ(c(u"COMCDC"_s).y, 2190);
}

TEST_F(Europe, TheUefaRowsKeepTheLegendsColours) {
    open();
    const Rgb colours[] = {colour::Red,        colour::LightYellow, colour::LightGreen, colour::LightGreen,
                           colour::LightGreen, colour::Cyan,        colour::Cyan,       colour::Cyan};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(c(u"UEFA"_s, k).back, OptRgb(colours[k - 1])) << k;
}

TEST_F(Europe, TheInformationTextsShowInPlaceOfTheirButton) {
    open();
    const QVector<QStringList> roads = {
        {u"champion"_s, u"INFOSCHAMPIONS"_s, u"COUPEDESCHAMPIONS"_s, u"CDCHAMPION"_s},
        {u"coupe_des_coupes"_s, u"INFOSCDC"_s, u"COMCDC"_s, u"RETOURCDC"_s},
        {u"COUPE_UEFA"_s, u"infosuefa"_s, u"COMMENTAIRE"_s, u"retouruefa"_s},
        {u"france"_s, u"INFOSFRANCE"_s, u"infoscoupedefrance"_s, u"CDFRANCE"_s},
        {u"ligue"_s, u"INFOSLIGUE"_s, u"COMLIGUE"_s, u"RETOURLIGUE"_s}};
    for (const QStringList &r : roads) {
        SCOPED_TRACE(r[0].toStdString());
        click(r[0]);
        EXPECT_FALSE(c(r[2]).visible);
        click(r[1]);
        EXPECT_FALSE(c(r[1]).visible);
        EXPECT_TRUE(c(r[2]).visible);
        EXPECT_EQ(c(r[2]).caption, europe::fixedText(r[2]));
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
    EXPECT_TRUE(europe::fixedText(u"COMMENTAIRE"_s)
                    .startsWith(u"        Fond rouge  :  vainqueur coupe de la ligue."_s));
    EXPECT_EQ(
        messageLines(europe::fixedText(u"COMMENTAIRE"_s)),
        (QStringList{
            u"Fond rouge  :  vainqueur coupe de la ligue."_s, u"Fond jaune : 2ème du dernier exercice"_s,
            u"( s'il n'est pas qualifié pour la C1 )."_s, u"Fond vert  :  3ème à 5ème du dernier exercice."_s,
            u"Fond bleu  :  issus de l' Intertoto"_s, u"(6ème à 9ème pour la France à l'indice U.E.F.A)"_s}));
    EXPECT_EQ(messageLines(c(u"comtoto"_s).caption).value(2),
              u"cliquez sur \"Qualifié\"  ou \"Eliminé\" ."_s);
}

TEST_F(Europe, HintsAndPlaceholders) {
    open();
    click(u"infoscoupes"_s);
    click(u"aidescoupes"_s);
    click(u"Intertoto"_s);
    click(u"InfosToto"_s);
    for (const QString &hint : {u"QUALIFIE"_s, u"ELIMINE"_s, u"FlecheQualifié"_s, u"FlecheEliminé"_s})
        click(hint);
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

TEST_F(Europe, IntertotoDecisionsAreTakenOnceAndForGood) {
    open();
    const QStringList uefaBefore = c3();
    click(u"Intertoto"_s);

    // A No leaves the row undecided and the files as they were.
    const QByteArray totoBefore = season.bytes(u"TOTO"_s);
    services.answers = {Answer::No};
    click(u"QUALIFIER"_s, 2);
    EXPECT_FALSE(c(u"QUALIFIER"_s, 2).checked);
    EXPECT_TRUE(c(u"QUALIFIER"_s, 2).enabled);
    EXPECT_EQ(season.bytes(u"TOTO"_s), totoBefore);
    EXPECT_EQ(c3(), uefaBefore);

    // Qualify LYON: asked, congratulated, appended to C3 at once.
    services.clear();
    click(u"QUALIFIER"_s, 1);
    ASSERT_EQ(services.messages.size(), 2);
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    EXPECT_EQ(services.messages[0].title, QString(4 + 42, u' ') + kEdition);
    EXPECT_EQ(services.messages[0].text, u"Qualification de LYON pour l'accession en coupe de L'U.E.F.A ?"_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Question);
    EXPECT_EQ(services.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(services.messages[1].title, QString(4 + 54, u' ') + kEdition);
    EXPECT_EQ(services.messages[1].text,
              u"Bonne chance à LYON en espérant qu'ils aillent aussi loin que BORDEAUX !!!"_s);
    EXPECT_EQ(services.messages[1].icon, Icon::Exclamation);
    EXPECT_EQ(c3(), uefaBefore + QStringList{u"LYON"_s});
    EXPECT_TRUE(c(u"QUALIFIER"_s, 1).checked);
    EXPECT_FALSE(c(u"QUALIFIER"_s, 1).enabled);
    EXPECT_FALSE(c(u"ELIMINER"_s, 1).enabled);
    EXPECT_EQ(hover(u"TOTOS"_s, 1), u"LYON est qualifé"_s);

    // Eliminate BASTIA: C3 untouched.
    services.clear();
    click(u"ELIMINER"_s, 2);
    ASSERT_EQ(services.messages.size(), 2);
    EXPECT_EQ(services.messages[0].title, QString(6 + 42, u' ') + kEdition);
    EXPECT_EQ(services.messages[0].text, u"Elimination de BASTIA pour l'accéssion en coupe de L'U.E.F.A ?"_s);
    EXPECT_EQ(services.messages[1].title, QString(6 + 46, u' ') + kEdition);
    EXPECT_EQ(services.messages[1].text,
              u"Dommage pour BASTIA, mais on espère les retrouver prochainement."_s);
    EXPECT_EQ(services.messages[1].icon, Icon::Question);
    EXPECT_EQ(services.messages[1].buttons, Buttons::Ok);
    EXPECT_EQ(c3(), uefaBefore + QStringList{u"LYON"_s});
    EXPECT_EQ(hover(u"TOTOS"_s, 2), u"BASTIA est éliminé"_s);

    // Leaving the panel writes TOTO with its four rows.
    click(u"RETMENU"_s);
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
        click(u"Intertoto"_s);
        EXPECT_TRUE(c(u"QUALIFIER"_s, 1).checked);
        EXPECT_TRUE(c(u"ELIMINER"_s, 2).checked);
        for (int k : {1, 2}) {
            EXPECT_FALSE(c(u"QUALIFIER"_s, k).enabled) << k;
            EXPECT_FALSE(c(u"ELIMINER"_s, k).enabled) << k;
        }
        EXPECT_TRUE(c(u"QUALIFIER"_s, 3).enabled);
        EXPECT_TRUE(c(u"ELIMINER"_s, 4).enabled);
        EXPECT_TRUE(c(u"QUALIFIE"_s).enabled);
        // A locked box is deaf.
        services.clear();
        click(u"ELIMINER"_s, 1);
        EXPECT_TRUE(services.messages.isEmpty());
        EXPECT_FALSE(c(u"ELIMINER"_s, 1).checked);
        click(u"RETMENU"_s);
        EXPECT_EQ(toto(), decided);
        EXPECT_EQ(c3(), uefaBefore + QStringList{u"LYON"_s});
    }

    // The last two decided: the big buttons and their arrows are disabled.
    click(u"Intertoto"_s);
    click(u"QUALIFIER"_s, 3);
    click(u"ELIMINER"_s, 4);
    for (const QString &b : {u"QUALIFIE"_s, u"ELIMINE"_s, u"FlecheQualifié"_s, u"FlecheEliminé"_s})
        EXPECT_FALSE(c(b).enabled) << b.toStdString();
    EXPECT_EQ(c3(), uefaBefore + (QStringList{u"LYON"_s, u"MONTPELLIER"_s}));
}

TEST_F(Europe, TheDecisionReachesTotoAtOnce) {
    // A run that ends before the panel is left must not let the club be qualified twice.
    open();
    click(u"Intertoto"_s);
    click(u"QUALIFIER"_s, 4);
    EXPECT_EQ(toto().value(3), (IntertotoEntry{u"GUINGAMP"_s, IntertotoState::Qualified}));
}

// A qualification changes C3 and TOTO as one: killed at any call of its change, the next start
// finds the club in both or in neither; failed at any call, the screen says so and shows the
// decision taken only when the change was made.
TEST_F(Europe, AQualificationReachesC3AndTotoTogetherOrNotAtAll) {
    const QStringList uefaBefore = c3();
    const QByteArray totoBefore = season.bytes(u"TOTO"_s);
    const auto qualified = [&] {
        const bool inC3 = c3().contains(u"LYON"_s);
        const bool inToto = toto().value(0) == IntertotoEntry{u"LYON"_s, IntertotoState::Qualified};
        EXPECT_EQ(inC3, inToto) << "C3 and TOTO disagree";
        return inC3 && inToto;
    };
    const auto restore = [&] {
        writeC3(uefaBefore);
        season.write(u"TOTO"_s, totoBefore);
    };
    test::ScriptedFileSystem counter;
    season.store().setFileSystem(&counter);
    open();
    click(u"Intertoto"_s);
    const int before = counter.calls;
    services.answers = {Answer::Yes};
    click(u"QUALIFIER"_s, 1);
    const int calls = counter.calls - before;
    season.store().setFileSystem(nullptr);
    ASSERT_TRUE(qualified());
    ASSERT_GT(calls, 2);

    int kept = 0, made = 0;
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        restore();
        open();
        click(u"Intertoto"_s);
        test::ScriptedFileSystem dying(test::ScriptedFileSystem::Mode::Die, n);
        season.store().setFileSystem(&dying);
        services.answers = {Answer::Yes};
        EXPECT_THROW(click(u"QUALIFIER"_s, 1), test::ScriptedFileSystem::Killed);
        season.store().setFileSystem(nullptr);
        model.reset();
        ASSERT_TRUE(SeasonStore(season.path()).recover());
        (qualified() ? made : kept) += 1;
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(made, 0);

    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failed call " + std::to_string(n));
        restore();
        open();
        click(u"Intertoto"_s);
        test::ScriptedFileSystem failing(test::ScriptedFileSystem::Mode::FailOnce, n);
        season.store().setFileSystem(&failing);
        services.answers = {Answer::Yes};
        click(u"QUALIFIER"_s, 1);
        season.store().setFileSystem(nullptr);
        const QStringList told = services.messageTexts();
        const bool shown = c(u"QUALIFIER"_s, 1).checked && !c(u"QUALIFIER"_s, 1).enabled;
        ASSERT_TRUE(SeasonStore(season.path()).recover());
        EXPECT_EQ(qualified(), shown) << told.join(u'\n').toStdString();
        if (!shown) {
            EXPECT_TRUE(told.join(u'\n').contains(u"Aucun fichier n'a été modifié"_s))
                << told.join(u'\n').toStdString();
            EXPECT_TRUE(c(u"QUALIFIER"_s, 1).enabled) << "the row stays open to a decision";
        }
    }
}

TEST_F(Europe, AShortTotoIsWrittenBackWithFourRows) {
    writeToto({{u"LYON"_s, IntertotoState::Undecided},
               {u"BASTIA"_s, IntertotoState::Qualified},
               {u"MONTPELLIER"_s, IntertotoState::Eliminated}});
    open();
    click(u"Intertoto"_s);
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_EQ(c(u"TOTOS"_s, 3).caption, u"MONTPELLIER"_s);
    EXPECT_EQ(c(u"TOTOS"_s, 4).caption, QString());
    EXPECT_TRUE(c(u"QUALIFIER"_s, 2).checked);
    EXPECT_FALSE(c(u"QUALIFIER"_s, 2).enabled);
    EXPECT_TRUE(c(u"ELIMINER"_s, 3).checked);
    // An empty row has nobody to qualify.
    EXPECT_FALSE(c(u"QUALIFIER"_s, 4).enabled);
    EXPECT_FALSE(c(u"ELIMINER"_s, 4).enabled);
    // What assistive technology calls the boxes: the decision and its club.
    EXPECT_EQ(model->accessibleName(u"QUALIFIER"_s, 1).toStdString(), "Qualifier LYON");
    EXPECT_EQ(model->accessibleName(u"ELIMINER"_s, 3).toStdString(), "Eliminer MONTPELLIER");
    EXPECT_EQ(model->accessibleName(u"QUALIFIER"_s, 4).toStdString(), "Qualifier : ligne 4, vide");
    EXPECT_EQ(model->accessibleName(u"ELIMINER"_s, 4).toStdString(), "Eliminer : ligne 4, vide");
    click(u"RETMENU"_s);
    EXPECT_EQ(season.bytes(u"TOTO"_s),
              QByteArray(" 4 \r\nLYON\r\n 0 \r\nBASTIA\r\n 1 \r\nMONTPELLIER\r\n 2 \r\n\r\n 0 \r\n"));
}

TEST_F(Europe, AQualificationIntoAFullUefaCupIsRefusedAndSaysWhy) {
    const QStringList full = {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s};
    writeC3(full);
    open();
    click(u"Intertoto"_s);
    click(u"QUALIFIER"_s, 1);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].icon, Icon::Exclamation);
    EXPECT_TRUE(services.messages[0].text.contains(u"LYON"_s));
    EXPECT_FALSE(c(u"QUALIFIER"_s, 1).checked);
    EXPECT_TRUE(c(u"QUALIFIER"_s, 1).enabled);
    EXPECT_EQ(c3(), full);
    EXPECT_EQ(season.bytes(u"C3"_s).count('\n'), 9);
    // Elimination stays possible.
    click(u"ELIMINER"_s, 1);
    EXPECT_TRUE(c(u"ELIMINER"_s, 1).checked);

    // A C3 that claims more than eight clubs is read as eight and told.
    season.write(u"C3"_s, " 9 \r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\n");
    open();
    click(u"COUPE_UEFA"_s);
    EXPECT_EQ(c(u"UEFA"_s, 8).caption, u"H"_s);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier C3 est endommagé ou absent."_s));
    click(u"retouruefa"_s);
    click(u"Intertoto"_s);
    click(u"QUALIFIER"_s, 2);
    EXPECT_EQ(services.messages.size(), 2) << "the damage is told once, then the refusal";
    EXPECT_FALSE(c(u"QUALIFIER"_s, 2).checked);
}

TEST_F(Europe, ATotoOfMoreThanFourClubsIsReadAsFourAndTold) {
    season.write(
        u"TOTO"_s,
        " 5 \r\nLYON\r\n 0 \r\nBASTIA\r\n 0 \r\nMONTPELLIER\r\n 0 \r\nGUINGAMP\r\n 0 \r\nNICE\r\n 0 \r\n");
    open();
    click(u"Intertoto"_s);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier TOTO est endommagé ou absent."_s));
    EXPECT_EQ(c(u"TOTOS"_s, 4).caption, u"GUINGAMP"_s);
    click(u"RETMENU"_s);
    EXPECT_EQ(toto().size(), 4);
    EXPECT_TRUE(season.bytes(u"TOTO"_s).startsWith(" 4 \r\n"));
    click(u"Intertoto"_s);
    EXPECT_EQ(services.messages.size(), 1) << "written back whole: nothing more to tell";
}

TEST_F(Europe, MissingFilesShowEmptyRowsAndAreToldOnce) {
    for (const QString &f : {u"C1"_s, u"C2"_s, u"COUPEFRA"_s})
        season.store().remove(f);
    open();
    click(u"champion"_s);
    EXPECT_EQ(c(u"COCHAMPION"_s, 1).caption, QString());
    click(u"CDCHAMPION"_s);
    click(u"coupe_des_coupes"_s);
    EXPECT_FALSE(c(u"COCOUPE"_s, 1).visible);
    click(u"RETOURCDC"_s);
    click(u"france"_s);
    click(u"CDFRANCE"_s);
    click(u"champion"_s);
    EXPECT_EQ(services.messageTexts().size(), 3);
    for (const QString &t : services.messageTexts())
        EXPECT_TRUE(t.contains(u"endommagé"_s)) << t.toStdString();
}

TEST_F(Europe, HoverTexts) {
    open();
    const std::pair<QString, QString> fixed[] = {
        {u"COMPETITION"_s, QString()},
        {QString(), QString()},
        {u"califintertoto"_s, QString()},
        {u"COMMENTAIRE"_s, u"Message"_s},
        {u"comtoto"_s, u"Message"_s},
        {u"Message"_s, u"Zone de messages"_s},
        {u"incidence"_s, u"Liste des coupes d'europe"_s},
        {u"champion"_s, u"Ligue des Champions"_s},
        {u"coupe_des_coupes"_s, u"Coupe des  Coupes"_s},
        {u"coupetoto"_s, u"COUPE INTERTOTO"_s},
        {u"QUALIFIE"_s, u"Bouton qualifié"_s},
        {u"FlecheEliminé"_s, u"Bouton éliminé"_s},
        {u"RETOUR_MENU"_s, u"Retour Menu"_s},
        {u"RETMENU"_s, u"Retour Coupes"_s},
        {u"retouruefa"_s, u"Retour Coupes"_s},
        {u"infoscoupes"_s, u"infos Coupes"_s},
        {u"aidescoupes"_s, u"Aide Coupes"_s},
        {u"INFOSCHAMPIONS"_s, u"Infos Ligue des Champions"_s},
        {u"INFOSCDC"_s, u"Infos Coupe des Coupes"_s},
        {u"infosuefa"_s, u"Infos Coupe U.E.F.A"_s},
        {u"InfosToto"_s, u"Infos Coupe InterToto"_s},
        {u"INFOSFRANCE"_s, u"Infos Coupe de France"_s},
        {u"INFOSLIGUE"_s, u"Infos Coupe de la ligue"_s},
    };
    for (const auto &[name, text] : fixed)
        EXPECT_EQ(hover(name), text) << name.toStdString();
    click(u"Intertoto"_s);
    EXPECT_EQ(hover(u"TOTOS"_s, 3), u"MONTPELLIER"_s);
    EXPECT_EQ(hover(u"QUALIFIER"_s, 3), u"Cliquez si qualification de MONTPELLIER"_s);
    EXPECT_EQ(hover(u"ELIMINER"_s, 4), u"Cliquez si élimination de GUINGAMP"_s);
    click(u"RETMENU"_s);
    click(u"COUPE_UEFA"_s);
    EXPECT_EQ(hover(u"UEFA"_s, 2), u"BORDEAUX"_s);
}

TEST_F(Europe, TheReturnHidesTheScreenAndItComesBackAsItWas) {
    open();
    click(u"COUPE_UEFA"_s);
    click(u"retouruefa"_s);
    click(u"RETOUR_MENU"_s);
    const std::optional<Navigation> nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    EXPECT_EQ(nav->leave, Leave::Hide);
    model->showAgain();
    EXPECT_EQ(c(u"UEFA"_s, 1).caption, u"STRASBOURG"_s);
    EXPECT_EQ(model->window().title, u"  GOLAZIUM 98  COUPES D'EUROPE"_s);
}

} // namespace
} // namespace golazium
