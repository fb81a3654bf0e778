/*
 * Turns the text typed in an input box into a value that can stand as one line of a directory
 * file, or into a reason for refusing it. settle is the way in: it applies the field's own rule
 * through settleRule, then tests an accepted value against what a line can hold. A cancelled or
 * refused outcome leaves before those last tests. Nothing is kept between calls, and the current
 * year comes in as an argument.
 */
#include "clubs/clubrules.h"

#include "shared/playername.h"
#include "store/filenames.h"
#include "store/record.h"

using namespace Qt::StringLiterals;

namespace golazium::clubs {

namespace {

bool blanksOnly(const QString &text) {
    for (QChar c : text)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

// Only spaces and tabs at the end go; leading ones stay. "STADE  " becomes "STADE", and a text of
// blanks alone becomes "?", so the result is never empty.
QString trailingTrimmed(const QString &text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    const QString t = text.left(end);
    return t.isEmpty() ? u"?"_s : t;
}

Outcome accepted(const QString &value) {
    return {Outcome::Accepted, value, {}};
}
Outcome refused(const QString &why) {
    return {Outcome::Refused, {}, why};
}

Outcome settleRule(Field field, const QString &answer, int currentYear) {
    if (answer.isEmpty())
        return {};
    // A lone comma enters "?" for every field. It is tested before the switch, so no field rule
    // can refuse it.
    if (answer == u","_s)
        return accepted(u"?"_s);
    switch (field) {
    case Field::HeadOffice:
        return accepted(capitals(trailingTrimmed(answer)));
    case Field::Stadium:
    case Field::Phone:
    case Field::Fax:
        return accepted(trailingTrimmed(answer));
    case Field::Foundation: {
        if (answer == u"?"_s)
            return accepted(answer);
        const QString range =
            u"L'année de fondation est « ? » ou une année de quatre chiffres entre 1800 et "_s +
            QString::number(currentYear) + u'.';
        bool ok = false;
        const int year = record::parseNumber(answer, &ok);
        // The length is tested besides the number, so "01905" is refused even though its value
        // would be in range. 1800 and the current year themselves pass.
        if (answer.size() != 4 || !ok || year < 1800 || year > currentYear)
            return refused(range);
        return accepted(capitals(answer));
    }
    case Field::Nickname: {
        const QString value = capitals(answer);
        if (blanksOnly(value))
            return refused(u"Le symbole du club ne peut pas être fait que de blancs."_s);
        // Blanks do not hide a number: "1 FC" gives 1 and is refused. "0A" gives 0 and "A1" stops
        // at the A with 0, so both pass.
        if (leadingValue(value) > 0)
            return refused(u"Le symbole du club ne peut pas commencer par un nombre autre que 0."_s);
        return accepted(value);
    }
    case Field::Coach: {
        const QString value = capitals(answer);
        if (blanksOnly(value))
            return refused(u"Le nom de l'entraineur ne peut pas être fait que de blancs."_s);
        for (QChar c : value)
            if (c.isDigit())
                return refused(u"Le nom de l'entraineur ne peut pas contenir de chiffre."_s);
        if (leadingValue(value) > 0)
            return refused(u"Le nom de l'entraineur ne peut pas contenir de chiffre."_s);
        return accepted(value);
    }
    case Field::Player: {
        const players::NameAnswer a = players::settleName(answer);
        return a.accepted ? accepted(a.value) : refused(a.why);
    }
    }
    return {};
}

} // namespace

QString fileOf(Field field) {
    switch (field) {
    case Field::HeadOffice:
        return file::SIEGES;
    case Field::Stadium:
        return file::STADES;
    case Field::Phone:
        return file::TELEPHON;
    case Field::Fax:
        return file::FAXS;
    case Field::Foundation:
        return file::DATES;
    case Field::Nickname:
        return file::SYMBOLES;
    case Field::Coach:
        return file::ENTRAINE;
    case Field::Player:
        return file::JOUEURS;
    }
    return {};
}

QString capitals(const QString &text) {
    QString out = text;
    for (QChar &c : out)
        c = c.toUpper();
    return out;
}

// Reads from the left until a character cannot continue the number. For "1 2.5A" value goes 1,
// then 12, the point sets scale to 0.1, the 5 adds 0.5, and the A ends it at 12.5. A second point
// also ends it, and a text without a leading number gives 0.
double leadingValue(const QString &text) {
    double value = 0;
    double scale = 0; // after the decimal point: the weight of the next digit
    bool sign = false, negative = false;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t')
            continue;
        if (!sign && scale == 0 && value == 0 && (c == u'-' || c == u'+')) {
            sign = true;
            negative = c == u'-';
            continue;
        }
        // From the first character that is not blank, a sign is no longer taken: "-5" gives -5,
        // but "5-3" stops at 5.
        sign = true;
        if (c >= u'0' && c <= u'9') {
            const int d = c.unicode() - u'0';
            if (scale > 0) {
                value += d * scale;
                scale /= 10;
            } else {
                value = value * 10 + d;
            }
            continue;
        }
        if (c == u'.' && scale == 0) {
            scale = 0.1;
            continue;
        }
        break;
    }
    return negative ? -value : value;
}

Outcome settle(Field field, const QString &answer, int currentYear) {
    Outcome o = settleRule(field, answer, currentYear);
    if (o.kind != Outcome::Accepted)
        return o;
    // One value a line: a line break would push every later club down a line.
    if (o.value.contains(u'\n') || o.value.contains(u'\r'))
        return refused(u"La saisie doit tenir sur une seule ligne."_s);
    // The settled value is tested rather than the raw answer, because it is what goes to the file.
    // An empty reason means it can be stored.
    if (const QString why = record::unstorableReason(o.value); !why.isEmpty())
        return refused(why);
    return o;
}

} // namespace golazium::clubs
