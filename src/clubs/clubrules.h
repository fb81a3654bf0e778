// The rules of the club directory's input boxes: what each answer becomes, or why it is refused.
#pragma once

#include <QString>

namespace golazium::clubs {

enum class Field { HeadOffice, Stadium, Phone, Fax, Foundation, Nickname, Coach, Player };

// The directory file that holds the field.
QString fileOf(Field field);

struct Outcome {
    enum Kind {
        Cancelled, // an empty answer: nothing changes, nothing is said
        Refused,   // the old value stays; why says so in one French line
        Accepted,
    };
    Kind kind = Cancelled;
    QString value; // the value to store when accepted
    QString why;

    friend bool operator==(const Outcome &, const Outcome &) = default;
};

// What the answer to a field's input box becomes; currentYear bounds the foundation year.
Outcome settle(Field field, const QString &answer, int currentYear);

// Capitals, letter by letter (a letter without a single capital keeps its form).
QString capitals(const QString &text);

// The numeric value a leading number gives a text: blanks skipped, digits and one decimal point.
double leadingValue(const QString &text);

} // namespace golazium::clubs
