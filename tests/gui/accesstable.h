// A screen's accessibility table: for every control, what assistive technology sees (role, name,
// description) and whether Tab reaches it. Each screen's GUI test lists its own rows; a control
// without a row fails the test, and so does one that breaks the house rules below.
#pragma once

#include "shell/controls.h"
#include "ui/screenview.h"

#include <QAccessible>
#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace golazium::test {

struct AccessRow {
    QString name;
    QAccessible::Role role;
    bool tabStop;
    // Expected name and description of the control with this index.
    std::function<QString(int index)> accessibleName;
    std::function<QString(int index)> description;
    int first = 0, last = 0; // indexes covered; 0, 0 for a single control
    // Whether the control with this index is a Tab stop, where that follows its state.
    std::function<bool(int index)> tabStopAt = nullptr;
};

inline std::function<QString(int)> fixed(const QString &text) {
    return [text](int) { return text; };
}

// The house rules, for any screen: a control is a Tab stop exactly when the screen says so (a
// click on it does something more than the notice); a Tab stop is named, and is a button, an option, a box,
// an entry or a list to assistive technology; text and panels never take the focus.
inline void expectAccessRules(const ScreenView &view, const ScreenModel &model) {
    for (const LayoutEntry &e : model.layout()) {
        const QString key = controlKey(e.name, e.index);
        SCOPED_TRACE(model.screenName().toStdString() + " " + key.toStdString());
        QWidget *w = view.control(e.name, e.index);
        ASSERT_NE(w, nullptr);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        const bool tabStop = (w->focusPolicy() & Qt::TabFocus) != 0;
        EXPECT_EQ(tabStop, model.tabStop(e.name, e.index));
        const QAccessible::Role role = a->role();
        if (tabStop) {
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty());
            EXPECT_TRUE(role == QAccessible::Button || role == QAccessible::RadioButton ||
                        role == QAccessible::CheckBox || role == QAccessible::EditableText ||
                        role == QAccessible::List)
                << "role " << int(role);
            if (role == QAccessible::Button) {
                EXPECT_TRUE(a->actionInterface() && a->actionInterface()->actionNames().contains(
                                                        QAccessibleActionInterface::pressAction()));
            }
        }
        if (role == QAccessible::StaticText || role == QAccessible::StatusBar ||
            role == QAccessible::Grouping) {
            EXPECT_FALSE(tabStop);
        }
    }
}

// Every control of the layout against its row.
inline void expectAccessTable(const ScreenView &view, const ScreenModel &model,
                              const QList<AccessRow> &rows) {
    QSet<QString> covered;
    for (const AccessRow &row : rows) {
        for (int i = row.first; i <= row.last; ++i) {
            const QString key = controlKey(row.name, i);
            SCOPED_TRACE(key.toStdString());
            EXPECT_FALSE(covered.contains(key)) << "two rows";
            covered.insert(key);
            QWidget *w = view.control(row.name, i);
            ASSERT_NE(w, nullptr) << "no such control";
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), row.role);
            EXPECT_EQ((w->focusPolicy() & Qt::TabFocus) != 0, row.tabStopAt ? row.tabStopAt(i) : row.tabStop);
            EXPECT_EQ(a->text(QAccessible::Name).toStdString(), row.accessibleName(i).toStdString());
            EXPECT_EQ(a->text(QAccessible::Description).toStdString(), row.description(i).toStdString());
        }
    }
    for (const LayoutEntry &e : model.layout())
        EXPECT_TRUE(covered.contains(controlKey(e.name, e.index)))
            << controlKey(e.name, e.index).toStdString() << " has no row in the table";
    expectAccessRules(view, model);
}

// Every screen the program has, by the name the registry knows it by.
inline const QStringList &everyScreen() {
    static const QStringList all = {
        QStringLiteral("DEMARRE"),   QStringLiteral("SAISON"),   QStringLiteral("MODIFIER"),
        QStringLiteral("MODIFREP"),  QStringLiteral("REPORTER"), QStringLiteral("REPJOUR"),
        QStringLiteral("INFOS"),     QStringLiteral("JOUEURS"),  QStringLiteral("GENERAL"),
        QStringLiteral("TABSCORES"), QStringLiteral("VOIR"),     QStringLiteral("CLASSE"),
        QStringLiteral("SCORES"),    QStringLiteral("EUROPE"),   QStringLiteral("ESTIMATION"),
        QStringLiteral("LOTOFOOT"),  QStringLiteral("BUTEURS")};
    return all;
}

} // namespace golazium::test
