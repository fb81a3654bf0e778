/*
 * Checks how a message padded with blanks is cut into the lines its box shows. A text without line
 * breaks is cut at its runs of three blanks or more; once it holds a line break, only the breaks
 * cut it and the wide gaps inside a line stay. One table feeds raw strings to messageLines, a
 * second one feeds composed messages to MessageText::lines, and both compare the complete list of
 * lines. A last message test drives the console through clicks and reads the lines its fake
 * services recorded, which ties the tables to what is really shown.
 */
#include "shell/messagelayout.h"

#include "console/consolemodel.h"
#include "shared/correction.h"
#include "shell/windowconventions.h"
#include "store/filechange.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "views/viewdamage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using golazium::messageLines;
using golazium::MessageText;

namespace {

// Gives a run of an exact length, so a case can show its padding as a number; the cut depends on
// that length, two blanks staying and three breaking.
QString blanks(int n) {
    return QString(n, u' ');
}

struct LayoutCase {
    // Becomes the end of the gtest name, so it may hold only letters, digits and underscores and
    // must be unique in its table.
    const char *name;
    // Passed as it stands, with its padding and its CR or LF characters.
    QString text;
    // The lines expected, trimmed and in order. QString() stands for an empty line, as a null and
    // an empty QString compare equal; an empty list means that the text gives no line at all.
    QStringList lines;
};

// gtest finds this overload through the namespace of its argument, so it has to stay in the same
// one as LayoutCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const LayoutCase &c, std::ostream *os) {
    *os << c.name;
}

// Holds no state: each case reaches its test through GetParam alone, so the cases do not depend on
// their order.
class MessageLinesTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MessageLinesTest, SplitsAsComposed) {
    // Comparing whole lists also catches an empty line too many, which a padding run at either end
    // could otherwise leave.
    EXPECT_EQ(messageLines(GetParam().text), GetParam().lines);
}

// The cases fix the limits of the rule. Two blanks stay and three break; a run of 174 breaks once,
// not once for every three. CR LF counts as one break, while two CRs in a row are two and leave an
// empty line between. Runs and breaks at the ends give no line, so a text of 40 blanks gives an
// empty list. Once a text has a break, the five blanks between NANTES and its goals no longer cut
// it. The lambda after the values names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Runs, MessageLinesTest,
    ::testing::Values(
        LayoutCase{"one_and_two_blanks_stay",
                   u"Coupe des  Coupes et la  ligue"_s,
                   {u"Coupe des  Coupes et la  ligue"_s}},
        LayoutCase{"three_blanks_break",
                   u"Fin de la saison.   A bientôt."_s,
                   {u"Fin de la saison."_s, u"A bientôt."_s}},
        LayoutCase{"long_run_breaks_once", u"un"_s + blanks(174) + u"deux"_s, {u"un"_s, u"deux"_s}},
        LayoutCase{"leading_and_trailing_runs_make_no_line",
                   blanks(174) + u"La liste des matchs reportés est vide."_s + blanks(40),
                   {u"La liste des matchs reportés est vide."_s}},
        LayoutCase{"line_feed_breaks", u"un\ndeux"_s, {u"un"_s, u"deux"_s}},
        LayoutCase{"cr_lf_breaks_once", u"un\r\ndeux"_s, {u"un"_s, u"deux"_s}},
        LayoutCase{"bare_cr_breaks", u"un\rdeux"_s, {u"un"_s, u"deux"_s}},
        LayoutCase{"lines_are_trimmed", u"  un \r\n\tdeux  "_s, {u"un"_s, u"deux"_s}},
        LayoutCase{"breaks_at_the_ends_make_no_line", u"\r\n\r\nun\r\n\r\n"_s, {u"un"_s}},
        // Two breaks in a row leave a gap the text asked for.
        LayoutCase{"double_break_keeps_a_gap", u"un\r\rdeux"_s, {u"un"_s, QString(), u"deux"_s}},
        // With breaks, a fixture line keeps its wide gaps between club and goals.
        LayoutCase{"runs_inside_a_broken_line_stay",
                   u"MATCH ARRETE : NOUVEAU REPORT\r\r"_s + blanks(12) +
                       u"NANTES     2  -  1     LENS\r\r"_s + blanks(11) + u"JOURNEE N° 12"_s,
                   {u"MATCH ARRETE : NOUVEAU REPORT"_s, QString(), u"NANTES     2  -  1     LENS"_s,
                    QString(), u"JOURNEE N° 12"_s}},
        LayoutCase{"only_blanks", blanks(40), {}}, LayoutCase{"empty", QString(), {}}),
    [](const auto &instance) { return std::string(instance.param.name); });

TEST(MessageLines, NineGoalBoxGivesItsFourLines) {
    // The 27 blanks in front give no line; the runs of 65, 46 and 60 each break once, which makes
    // four lines. The single blanks around the quoted module name stay. In the last sentence \? is
    // a plain question mark: written bare, two of them before a closing bracket form a trigraph,
    // which a compiler that honours trigraphs turns into another character.
    const QString text = blanks(27) + u"Golazium ne gére pas plus de 9 buts par équipe"_s + blanks(65) +
                         u"car de nos jour ce genre de carton est trés rare."_s + blanks(46) +
                         u"Le module ' MODIFICATION DES SCORES ' vous permet de corriger cela."_s +
                         blanks(60) + u"Max : 15 buts par équipe (?\?\?)"_s;
    EXPECT_EQ(messageLines(text),
              QStringList({u"Golazium ne gére pas plus de 9 buts par équipe"_s,
                           u"car de nos jour ce genre de carton est trés rare."_s,
                           u"Le module ' MODIFICATION DES SCORES ' vous permet de corriger cela."_s,
                           u"Max : 15 buts par équipe (?\?\?)"_s}));
}

// Here the carriage returns cut the text. Were the runs of blanks to cut it as well, the five
// blanks on each side of the score would split the fixture into "NANTES", "2  -  3" and "LENS  *".
TEST(MessageLines, PostponedMatchBoxKeepsTheFixtureWhole) {
    // The fixture is padded in front to 39 characters, after a run of 175 blanks.
    const QString fixture = u"NANTES     2  -  3     LENS  *"_s;
    // Each sentence ends with a CR, so the 17, 9 and 175 blanks that follow are the start of the
    // next line and go when it is trimmed. The fixture has 30 characters, so rightJustified to 39
    // puts 9 more blanks before it: 184 in all, none of which shows.
    const QString text = blanks(27) + u"MATCH REPORTE DE LA JOURNEE N ° 9\r"_s + blanks(17) +
                         u"Le calendrier et le classement général sont mis à jour.\r"_s + blanks(9) +
                         u"Le classement de cette journée ne tiens pas compte de ce match.\r"_s +
                         blanks(175) + fixture.rightJustified(39, u' ');
    // The fixture is expected without its padding but with its inner gaps and the star at its end,
    // exactly as written above.
    EXPECT_EQ(messageLines(text),
              QStringList({u"MATCH REPORTE DE LA JOURNEE N ° 9"_s,
                           u"Le calendrier et le classement général sont mis à jour."_s,
                           u"Le classement de cette journée ne tiens pas compte de ce match."_s, fixture}));
}

// Every message of more than one line the program shows, as it composes it, with the lines the
// box shows: the runs between the sentences break, the blanks inside a sentence stay.
struct MessageCase {
    // Also the end of the test's gtest name, under the same limits as in LayoutCase.
    const char *name;
    // Made either from one composed string, which is then cut by the rules above, or from pairs of
    // a number of blanks and a sentence. With pairs each sentence is a line of its own and is not
    // cut again: "1 :   Annulez" keeps its three blanks, which would break a plain string.
    MessageText message;
    QStringList lines;
};

// A second overload is needed, since the one for LayoutCase does not take this type; a failure
// then shows the case's name and not the bytes of its message.
void PrintTo(const MessageCase &c, std::ostream *os) {
    *os << c.name;
}

// The table below registers under the prefix Program, so its suite is Program/EveryMessage. The
// plain TEST further down can therefore use the name EveryMessage with gtest's default fixture:
// two fixture classes in one and the same suite would make gtest fail.
class EveryMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(EveryMessage, ShowsItsLines) {
    // Goes through MessageText::lines, not messageLines, so that messages made of pairs and
    // messages made of one string are checked by the same call.
    EXPECT_EQ(GetParam().message.lines(), GetParam().lines);
}

// Same as blanks, under a name short enough for the long sums of strings in the table.
QString b(int n) {
    return blanks(n);
}

// The value is 30 characters long. Several cases pad it in front to 39, so 9 blanks come before it
// and have to be gone from the line shown.
const QString kFixture = u"NANTES     2  -  3     LENS  *"_s;

// Builds the result of a write that did not succeed, for writeFailureText. With applied false the
// text says that no file was changed and the previous ones are kept; with applied true it says
// that the write could not be finished and will be at the next save or start.
golazium::WriteResult failed(bool applied, bool directory) {
    golazium::WriteResult r;
    r.ok = false;
    r.applied = applied;
    // False in both cases of the table, so the wording for a directory is not covered here.
    r.directory = directory;
    // The file and the error both come back in the first line expected, "CLASSE a échoué : disque
    // plein", so a change here has to be made in the table too.
    r.file = u"CLASSE"_s;
    r.error = u"disque plein"_s;
    return r;
}

// Most cases are one string with the blanks counted between its sentences; the last ones call the
// functions that compose the text. In quit_advanced_done the last sentence starts with a blank of
// its own, which adds to the 72 before it and is trimmed with them. In late_match_postponed_again
// the doubled CRs ask for the empty lines around the fixture. corrected_late_match breaks with LF
// where late_match_of_an_earlier_day has CR, and must give the same lines. The damage notices are
// tried with one file and with two, as the sentence changes from singular to plural.
INSTANTIATE_TEST_SUITE_P(
    Program, EveryMessage,
    ::testing::Values(
        MessageCase{"nine_goals",
                    b(27) + u"Golazium ne gére pas plus de 9 buts par équipe"_s + b(65) +
                        u"car de nos jour ce genre de carton est trés rare."_s + b(46) +
                        u"Le module ' MODIFICATION DES SCORES ' vous permet de corriger cela."_s + b(60) +
                        u"Max : 15 buts par équipe (?\?\?)"_s,
                    {u"Golazium ne gére pas plus de 9 buts par équipe"_s,
                     u"car de nos jour ce genre de carton est trés rare."_s,
                     u"Le module ' MODIFICATION DES SCORES ' vous permet de corriger cela."_s,
                     u"Max : 15 buts par équipe (?\?\?)"_s}},
        MessageCase{"chronological_order_refusal",
                    MessageText{{23, u"Pour respecter l'ordre chronologique d'une journée,"_s},
                                {54, u"Les matchs avancés doivent êtres saisis avant les autres."_s},
                                {60, u"1 :   Annulez les scores des matchs en cours."_s},
                                {68, u"2 :            Saisissez les matchs avancés."_s}},
                    {u"Pour respecter l'ordre chronologique d'une journée,"_s,
                     u"Les matchs avancés doivent êtres saisis avant les autres."_s,
                     u"1 :   Annulez les scores des matchs en cours."_s,
                     u"2 :            Saisissez les matchs avancés."_s}},
        MessageCase{"quit_season_over",
                    b(43) + u"Vous quittez GOLAZIUM."_s + b(109) + u"Fin de la saison."_s + b(87) +
                        u"Golazium vous donne rendez-vous la saison prochaine."_s,
                    {u"Vous quittez GOLAZIUM."_s, u"Fin de la saison."_s,
                     u"Golazium vous donne rendez-vous la saison prochaine."_s}},
        MessageCase{"quit_day_postponed",
                    b(43) + u"Vous quittez GOLAZIUM."_s + b(98) + u"La journée n ° 5 est reportée."_s +
                        b(82) + u"La journée n ° 6 est en attente de lancement."_s,
                    {u"Vous quittez GOLAZIUM."_s, u"La journée n ° 5 est reportée."_s,
                     u"La journée n ° 6 est en attente de lancement."_s}},
        MessageCase{
            "quit_day_closed",
            b(43) + u"Vous quittez GOLAZIUM."_s + b(98) + u"La journée n ° 34 est terminée."_s + b(107) +
                u"Fin de la saison."_s,
            {u"Vous quittez GOLAZIUM."_s, u"La journée n ° 34 est terminée."_s, u"Fin de la saison."_s}},
        MessageCase{"quit_advanced_done",
                    b(43) + u"Vous quittez GOLAZIUM."_s + b(70) +
                        u"Les matchs avancés en cours de la journée n ° 5 sont terminés."_s + b(62) +
                        u"Les autres matchs de cette journée,"_s + b(72) +
                        u" pourront êtres saisis lors d'un prochain lancement."_s,
                    {u"Vous quittez GOLAZIUM."_s,
                     u"Les matchs avancés en cours de la journée n ° 5 sont terminés."_s,
                     u"Les autres matchs de cette journée,"_s,
                     u"pourront êtres saisis lors d'un prochain lancement."_s}},
        MessageCase{"quit_entry_unfinished",
                    b(43) + u"Vous quittez GOLAZIUM."_s + b(60) +
                        u"La saisie des matchs avancés actuels de la journée n ° 5 n'étant pas terminé,"_s +
                        b(37) + u"pourra être continuée lors d'un prochain lancement."_s,
                    {u"Vous quittez GOLAZIUM."_s,
                     u"La saisie des matchs avancés actuels de la journée n ° 5 n'étant pas terminé,"_s,
                     u"pourra être continuée lors d'un prochain lancement."_s}},
        MessageCase{"quit_not_started",
                    b(43) + u"Vous quittez GOLAZIUM."_s + b(70) +
                        u"La saisie des matchs de la journée n ° 5 n’ayant pas débuté,"_s + b(56) +
                        u"pourra commencer lors d'un prochain lancement."_s,
                    {u"Vous quittez GOLAZIUM."_s,
                     u"La saisie des matchs de la journée n ° 5 n’ayant pas débuté,"_s,
                     u"pourra commencer lors d'un prochain lancement."_s}},
        MessageCase{
            "postponed_update_erases_the_day",
            b(26) + u"D'après l'ordre chronologique des rencontres,"_s + b(51) +
                u"la journée n ° 5 doit d’abord être effacée pour lancer une mise à jour."_s + b(43) +
                u"Vous devrez recommencer la saisie de la journée n ° 5"_s + b(53) +
                u"après avoir saisi les matchs reportés qui ont eu lieu avant."_s + b(31) +
                u"Cliquez sur \"OK\" pour lancer la mise à jour, (la journée n ° 5 serra effacée)."_s +
                b(63) + u"Sinon cliquez sur \"Annuler\"."_s,
            {u"D'après l'ordre chronologique des rencontres,"_s,
             u"la journée n ° 5 doit d’abord être effacée pour lancer une mise à jour."_s,
             u"Vous devrez recommencer la saisie de la journée n ° 5"_s,
             u"après avoir saisi les matchs reportés qui ont eu lieu avant."_s,
             u"Cliquez sur \"OK\" pour lancer la mise à jour, (la journée n ° 5 serra effacée)."_s,
             u"Sinon cliquez sur \"Annuler\"."_s}},
        MessageCase{"corrections_erase_the_day",
                    b(7) + u"Les modifications de scores ne sont possible qu'entre deux journées."_s + b(48) +
                        u"La journée n ° 12 étant en cours, vous devez :"_s + b(70) +
                        u"- soit l\u2019effacée pour insérer la mise à jour."_s + b(79) +
                        u"- soit la terminer et faire la mise à jour."_s + b(54) +
                        u"Cliquez sur \"OK\" pour modifier des scores, (la journée n ° 12 serra effacée)."_s +
                        b(59) + u"Sinon cliquez sur \"Annuler\"."_s,
                    {u"Les modifications de scores ne sont possible qu'entre deux journées."_s,
                     u"La journée n ° 12 étant en cours, vous devez :"_s,
                     u"- soit l\u2019effacée pour insérer la mise à jour."_s,
                     u"- soit la terminer et faire la mise à jour."_s,
                     u"Cliquez sur \"OK\" pour modifier des scores, (la journée n ° 12 serra effacée)."_s,
                     u"Sinon cliquez sur \"Annuler\"."_s}},
        MessageCase{"calendar_while_a_day_is_entered",
                    b(20) + u"La journée n° 5 est actuellement en cours de saisie."_s + b(54) +
                        u"Le calendrier serra modifiable dès la fin de cette journée."_s,
                    {u"La journée n° 5 est actuellement en cours de saisie."_s,
                     u"Le calendrier serra modifiable dès la fin de cette journée."_s}},
        MessageCase{
            "general_reinitialisation",
            b(49) + u"ATTENTION ???"_s + b(60) +
                u"L'initialisation générale efface les scores et classements de la saison en cours."_s +
                b(47) + u"Les dates et clubs restent inchangés."_s + b(84) +
                u"Golazium démarrera la journée n ° 1"_s,
            {u"ATTENTION ???"_s,
             u"L'initialisation générale efface les scores et classements de la saison en cours."_s,
             u"Les dates et clubs restent inchangés."_s, u"Golazium démarrera la journée n ° 1"_s}},
        MessageCase{"partial_reinitialisation_prompt",
                    b(37) + u"ATTENTION ???"_s + b(5) +
                        u"L'initialisation partielle efface les scores et classements"_s + b(31) +
                        u"à partir de la journée choisie."_s + b(38) +
                        u"Les dates et clubs restent inchangés."_s + b(9) +
                        u"A quelle journée voulez-vous recommencer les saisies ?"_s,
                    {u"ATTENTION ???"_s, u"L'initialisation partielle efface les scores et classements"_s,
                     u"à partir de la journée choisie."_s, u"Les dates et clubs restent inchangés."_s,
                     u"A quelle journée voulez-vous recommencer les saisies ?"_s}},
        MessageCase{"cancellation",
                    b(49) + u"ATTENTION ???"_s + b(75) +
                        u"L'annulation efface les scores et le classement de la journée en cours."_s + b(55) +
                        u"Vous devrez resaisir la journée n ° 5"_s,
                    {u"ATTENTION ???"_s,
                     u"L'annulation efface les scores et le classement de la journée en cours."_s,
                     u"Vous devrez resaisir la journée n ° 5"_s}},
        MessageCase{"late_match_postponed_again",
                    u"MATCH ARRETE : NOUVEAU REPORT\r\r"_s + kFixture.rightJustified(39, u' ') + u"\r\r"_s +
                        b(11) + u"JOURNEE N° 9"_s,
                    {u"MATCH ARRETE : NOUVEAU REPORT"_s, QString(), kFixture, QString(), u"JOURNEE N° 9"_s}},
        MessageCase{"late_match_of_an_earlier_day",
                    b(27) + u"MATCH REPORTE DE LA JOURNEE N ° 9\r"_s + b(17) +
                        u"Le calendrier et le classement général sont mis à jour.\r"_s + b(9) +
                        u"Le classement de cette journée ne tiens pas compte de ce match.\r"_s + b(175) +
                        kFixture.rightJustified(39, u' '),
                    {u"MATCH REPORTE DE LA JOURNEE N ° 9"_s,
                     u"Le calendrier et le classement général sont mis à jour."_s,
                     u"Le classement de cette journée ne tiens pas compte de ce match."_s, kFixture}},
        MessageCase{"late_match_of_the_last_day",
                    b(25) + u"MATCH EN RETARD DE LA JOURNEE N ° 9\r"_s + b(24) +
                        u"Le calendrier et le classement sont mis à jour.\r"_s + b(173) +
                        kFixture.rightJustified(39, u' '),
                    {u"MATCH EN RETARD DE LA JOURNEE N ° 9"_s,
                     u"Le calendrier et le classement sont mis à jour."_s, kFixture}},
        MessageCase{"corrected_late_match",
                    b(27) + u"MATCH REPORTE DE LA JOURNEE N ° 9\n"_s + b(17) +
                        u"Le calendrier et le classement général sont mis à jour.\n"_s + b(9) +
                        u"Le classement de cette journée ne tiens pas compte de ce match.\n"_s + b(175) +
                        kFixture.rightJustified(39, u' '),
                    {u"MATCH REPORTE DE LA JOURNEE N ° 9"_s,
                     u"Le calendrier et le classement général sont mis à jour."_s,
                     u"Le classement de cette journée ne tiens pas compte de ce match."_s, kFixture}},
        MessageCase{"correction_handed_to_the_late_match_screen",
                    u"Le module 'Mise à jour de matchs reportés' va étre lancé pour ce match."_s +
                        u"    match reporté de la journée n° 9  NANTES  2  -  LENS  3"_s,
                    {u"Le module 'Mise à jour de matchs reportés' va étre lancé pour ce match."_s,
                     u"match reporté de la journée n° 9  NANTES  2  -  LENS  3"_s}},
        MessageCase{"closed_without_quit",
                    b(20) + u"GOLAZIUM a été fermé sans passer par Quitter pendant la journée n ° 5."_s +
                        b(40) + u"Les scores saisis sont conservés : la journée n ° 5 est terminée."_s +
                        b(40) + u"La journée n ° 6 est en attente de lancement."_s,
                    {u"GOLAZIUM a été fermé sans passer par Quitter pendant la journée n ° 5."_s,
                     u"Les scores saisis sont conservés : la journée n ° 5 est terminée."_s,
                     u"La journée n ° 6 est en attente de lancement."_s}},
        MessageCase{"damaged_file",
                    golazium::windowconventions::damageNotice({u"SAISON"_s}),
                    {u"Le fichier SAISON est endommagé ou absent."_s,
                     u"Les valeurs manquantes ont été lues comme 0 ou vides."_s}},
        MessageCase{"damaged_view_files",
                    golazium::ViewDamage::notice({u"JOUR3"_s, u"JOUR4"_s}),
                    {u"Les fichiers JOUR3, JOUR4 sont endommagés ou absents."_s,
                     u"Ce qui n'a pas pu être lu est marqué « ? » ou laissé vide."_s}},
        MessageCase{"write_failed",
                    golazium::writeFailureText(failed(false, false)),
                    {u"L'enregistrement du fichier CLASSE a échoué : disque plein."_s,
                     u"Aucun fichier n'a été modifié : les fichiers précédents sont conservés."_s}},
        MessageCase{"write_left_half_made",
                    golazium::writeFailureText(failed(true, false)),
                    {u"L'enregistrement du fichier CLASSE n'a pas pu être terminé : disque plein."_s,
                     u"GOLAZIUM le terminera au prochain enregistrement ou au prochain démarrage."_s}},
        MessageCase{"correction_without_table",
                    golazium::correction::missingTableText(12),
                    {u"Le classement de la journée n ° 12 est introuvable dans le fichier JOUR12."_s,
                     u"Aucun fichier n'a été modifié."_s}}),
    [](const auto &instance) { return std::string(instance.param.name); });

// The box the console raises is the one above, line for line.
TEST(EveryMessage, TheChronologicalRefusalIsShownOnItsFourLines) {
    // Declared first so that it is destroyed last: the console works on this season's store until
    // the end of the test.
    golazium::test::TempSeason season = golazium::test::TempSeason::shipped();
    // Keeps the messages the console raises instead of showing them, which lets the test read
    // their lines.
    golazium::test::FakeServices services;
    golazium::ConsoleModel console(season.store(), services);
    // Comes before the clicks, which act on a console already started.
    console.start();
    console.click(u"LANCEMENT"_s, 0);
    // This click may open the scorer panel. It is closed through its cancel button when open, so
    // that the return to the menu below is not made with the panel still waiting.
    console.click(u"EQUIPE"_s, 7);
    if (console.parts().scorer.isOpen())
        console.click(u"annulbuteur"_s, 0);
    console.click(u"RETOURMENU"_s, 0);
    // Drops what the steps so far have raised, so the count below covers the click on AVANCER
    // alone.
    services.clear();
    console.click(u"AVANCER"_s, 0);
    // Fatal on purpose: with no message recorded, messages[0] on the next line would read past the
    // end of the list.
    ASSERT_EQ(services.messages.size(), 1);
    // The same four lines as in the case chronological_order_refusal, reached this time through
    // the console. The three blanks after "1 :" and the twelve after "2 :" show that the sentences
    // are not cut on the way to the box. A change of the wording has to be made in both places.
    EXPECT_EQ(services.messages[0].lines,
              QStringList({u"Pour respecter l'ordre chronologique d'une journée,"_s,
                           u"Les matchs avancés doivent êtres saisis avant les autres."_s,
                           u"1 :   Annulez les scores des matchs en cours."_s,
                           u"2 :            Saisissez les matchs avancés."_s}));
}

TEST(DisplayTitle, TrimsThePadding) {
    // The 68 blanks in front and the 3 behind go; the single blank inside the title stays.
    EXPECT_EQ(golazium::displayTitle(blanks(68) + u"GOLAZIUM 97"_s + blanks(3)), u"GOLAZIUM 97"_s);
}

} // namespace
