// The answers of the club directory's input boxes: what each becomes, what is refused and why.
#include "clubs/clubrules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using clubs::Field;
using clubs::Outcome;

constexpr int kYear = 1997;

struct Case {
    Field field;
    QString answer;
    Outcome::Kind kind;
    QString value; // when accepted
};

TEST(ClubRules, EveryFieldSettlesItsAnswer) {
    const Case cases[] = {
        // An empty answer (Cancel) changes nothing, whatever the field.
        {Field::HeadOffice, u""_s, Outcome::Cancelled, {}},
        {Field::Foundation, u""_s, Outcome::Cancelled, {}},
        {Field::Nickname, u""_s, Outcome::Cancelled, {}},
        {Field::Coach, u""_s, Outcome::Cancelled, {}},
        {Field::Player, u""_s, Outcome::Cancelled, {}},
        // A single comma stores "?" everywhere.
        {Field::HeadOffice, u","_s, Outcome::Accepted, u"?"_s},
        {Field::Stadium, u","_s, Outcome::Accepted, u"?"_s},
        {Field::Phone, u","_s, Outcome::Accepted, u"?"_s},
        {Field::Fax, u","_s, Outcome::Accepted, u"?"_s},
        {Field::Foundation, u","_s, Outcome::Accepted, u"?"_s},
        {Field::Nickname, u","_s, Outcome::Accepted, u"?"_s},
        {Field::Coach, u","_s, Outcome::Accepted, u"?"_s},
        {Field::Player, u","_s, Outcome::Accepted, u"?"_s},
        // Head office: trailing blanks go, capitals; blanks alone become "?".
        {Field::HeadOffice, u"24 rue du stade   "_s, Outcome::Accepted, u"24 RUE DU STADE"_s},
        {Field::HeadOffice, u"   "_s, Outcome::Accepted, u"?"_s},
        {Field::HeadOffice, u"route de lorient, rennes"_s, Outcome::Accepted, u"ROUTE DE LORIENT, RENNES"_s},
        // Stadium, telephone, fax: as typed, trailing blanks gone.
        {Field::Stadium, u"Stade de la Meinau  "_s, Outcome::Accepted, u"Stade de la Meinau"_s},
        {Field::Phone, u"03 88 44 55 66 "_s, Outcome::Accepted, u"03 88 44 55 66"_s},
        {Field::Fax, u"  "_s, Outcome::Accepted, u"?"_s},
        // Foundation year: "?" or four characters from 1800 to the current year.
        {Field::Foundation, u"?"_s, Outcome::Accepted, u"?"_s},
        {Field::Foundation, u"1800"_s, Outcome::Accepted, u"1800"_s},
        {Field::Foundation, u"1997"_s, Outcome::Accepted, u"1997"_s},
        {Field::Foundation, u"1799"_s, Outcome::Refused, {}},
        {Field::Foundation, u"1998"_s, Outcome::Refused, {}},
        {Field::Foundation, u"905"_s, Outcome::Refused, {}},
        {Field::Foundation, u"01905"_s, Outcome::Refused, {}},
        {Field::Foundation, u"19a5"_s, Outcome::Refused, {}},
        {Field::Foundation, u" 999"_s, Outcome::Refused, {}},
        // Nickname: capitals; blanks alone or a leading number above 0 refused.
        {Field::Nickname, u"les canaris"_s, Outcome::Accepted, u"LES CANARIS"_s},
        {Field::Nickname, u"0 FAUTE"_s, Outcome::Accepted, u"0 FAUTE"_s},
        {Field::Nickname, u"LES 11 LIONS"_s, Outcome::Accepted, u"LES 11 LIONS"_s},
        {Field::Nickname, u"   "_s, Outcome::Refused, {}},
        {Field::Nickname, u"12 LIONS"_s, Outcome::Refused, {}},
        {Field::Nickname, u" 0.5 LION"_s, Outcome::Refused, {}},
        {Field::Nickname, u"\"LE PSG\""_s, Outcome::Accepted, u"\"LE PSG\""_s},
        // Coach: capitals; no digit, not blanks alone.
        {Field::Coach, u"aimé jacquet"_s, Outcome::Accepted, u"AIMÉ JACQUET"_s},
        {Field::Coach, u"JEAN 2"_s, Outcome::Refused, {}},
        {Field::Coach, u"  "_s, Outcome::Refused, {}},
        // Player: A to Z once in capitals, blanks, apostrophes, one hyphen at most; "?" accepted.
        {Field::Player, u"?"_s, Outcome::Accepted, u"?"_s},
        {Field::Player, u"jean le salagnac"_s, Outcome::Accepted, u"JEAN LE SALAGNAC"_s},
        {Field::Player, u"PIERRE-YVES D'ORNO"_s, Outcome::Accepted, u"PIERRE-YVES D'ORNO"_s},
        {Field::Player, u"JEAN-PIERRE DUPONT-MARTIN"_s, Outcome::Refused, {}},
        {Field::Player, u"JÉRÔME"_s, Outcome::Refused, {}},
        {Field::Player, u"jérôme"_s, Outcome::Refused, {}},
        {Field::Player, u"straße"_s, Outcome::Refused, {}},
        {Field::Player, u"JEAN2"_s, Outcome::Refused, {}},
        {Field::Player, u"   "_s, Outcome::Refused, {}},
        {Field::Player, u"?X"_s, Outcome::Refused, {}},
        // What the files cannot hold: a second line, a character outside the code page.
        {Field::Stadium, u"STADE\nDU MOULIN"_s, Outcome::Refused, {}},
        {Field::HeadOffice, u"1 RUE\r"_s, Outcome::Refused, {}},
        {Field::Nickname, u"LES ☃"_s, Outcome::Refused, {}},
        {Field::Stadium, u"Stade Œuvre €"_s, Outcome::Accepted, u"Stade Œuvre €"_s},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.field) << " \"" << k.answer.toStdString() << '"');
        const Outcome o = clubs::settle(k.field, k.answer, kYear);
        EXPECT_EQ(o.kind, k.kind);
        if (k.kind == Outcome::Accepted) {
            EXPECT_EQ(o.value, k.value);
        }
        // A refusal always says why, on one line; the others say nothing.
        EXPECT_EQ(o.why.isEmpty(), k.kind != Outcome::Refused);
        EXPECT_FALSE(o.why.contains(u'\n'));
    }
}

TEST(ClubRules, RefusalsNameTheRule) {
    EXPECT_EQ(clubs::settle(Field::Foundation, u"1799"_s, kYear).why,
              u"L'année de fondation est « ? » ou une année de quatre chiffres entre 1800 et 1997."_s);
    EXPECT_TRUE(clubs::settle(Field::Player, u"A-B-C"_s, kYear).why.contains(u"trait d'union"_s));
    EXPECT_TRUE(clubs::settle(Field::Nickname, u"LES ☃"_s, kYear).why.contains(u"☃"_s));
    // The current year moves with the clock.
    EXPECT_EQ(clubs::settle(Field::Foundation, u"2025"_s, 2026).kind, Outcome::Accepted);
}

TEST(ClubRules, LeadingValueReadsANumberAtTheStart) {
    const std::pair<QString, double> cases[] = {
        {u"12 LIONS"_s, 12}, {u" 0 LION"_s, 0}, {u"LES 11"_s, 0}, {u"1 2"_s, 12},
        {u"0.5"_s, 0.5},     {u"-3 X"_s, -3},   {u""_s, 0},       {u"007"_s, 7},
    };
    for (const auto &[text, value] : cases)
        EXPECT_DOUBLE_EQ(clubs::leadingValue(text), value) << text.toStdString();
}

} // namespace
} // namespace golazium
