#include "views/archivedscores.h"

#include "shared/crosstable.h"
#include "shared/crosstableids.h"
#include "shell/datelabel.h"
#include "store/filenames.h"
#include "store/seasonyears.h"
#include "views/archivedscoresids.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::archivedscores;

namespace {

using K = ControlKind;

constexpr int kRightX = crosstable::rightEdge(kArchiveClubs) + 60;
constexpr int kRightW = ArchivedScoresModel::kWidth - kRightX - 15;

QString seasonCaption(int endYear) {
    return u"SAISON "_s + QString::number(endYear - 1) + u" / "_s + QString::number(endYear);
}

const LayoutTable &layoutOf() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        crosstable::declareBackground(b, ArchivedScoresModel::kWidth, ArchivedScoresModel::kHeight);
        crosstable::declareDate(b);
        crosstable::declare(b, kArchiveClubs);

        int y = crosstable::kTop;
        auto add = [&](QStringView name, K kind, int h, const QString &caption = {}) -> LayoutEntry & {
            LayoutEntry &e = b.add(name, 0, kind, {}, kRightX, y, kRightW, h, caption);
            y += h + 45;
            return e;
        };
        add(id::IMP, K::Picture, 390).action = u"Imprimer"_s;
        add(id::MINIMISER, K::Picture, 390).action = u"Réduire"_s;
        add(id::MENU, K::Picture, 390).action = u"Menu"_s;
        auto &down = add(id::BAS, K::Picture, 360);
        down.action = u"Saison précédente"_s;
        down.fontPt = 6.5;
        auto &panel = add(id::SCO, K::Panel, 450, seasonCaption(ArchivedScoresModel::kFirstEnd));
        panel.fore = colour::Yellow;
        panel.back = colour::Navy;
        panel.fontPt = 7;
        panel.fontFamily = u"DejaVu Sans Condensed"_s;
        panel.wrap = true;
        auto &up = add(id::HAUT, K::Picture, 360);
        up.action = u"Saison suivante"_s;
        up.fontPt = 6.5;
        auto &days = add(id::JOUR, K::Label, 420, u"38 Journées"_s);
        days.fore = colour::Yellow;
        days.wrap = true;
        auto &goals = add(id::BUTS, K::Label, 390, u"0"_s);
        goals.fore = colour::Orange;
        goals.fontPt = 14;
        auto &word = add(id::NBUTS, K::Label, 240, u" BUTS"_s);
        word.fore = colour::Orange;
        add(id::HORLOGE, K::Label, 300).fore = colour::LightGreen;
        return b.table;
    }();
    return table;
}

// Goals of a cell: its first and its last character, a character that is not a digit counting 0.
int cellGoals(const QString &text) {
    if (text.isEmpty())
        return 0;
    auto digit = [](QChar ch) { return ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : 0; };
    return digit(text.front()) + digit(text.back());
}

} // namespace

ArchivedScoresModel::ArchivedScoresModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kArchivedScores, layoutOf(), kWidth, kHeight), m_damage(store) {
    setClock(id::HORLOGE);
    route(id::MENU, [this](int) {
        clickSound();
        openScreen(screens::kScoresGrid, Leave::Close);
    });
    route(id::HAUT, [this](int) {
        clickSound();
        // Archives exist only for seasons already over.
        if (m_panelEnd + 1 < m_services.now().date().year())
            setPanel(m_panelEnd + 1);
    });
    route(id::BAS, [this](int) {
        clickSound();
        if (m_panelEnd - 1 >= kFirstEnd)
            setPanel(m_panelEnd - 1);
    });
    route(id::SCO, [this](int) {
        clickSound();
        load(m_panelEnd);
        tellDamage();
    });
    route(id::IMP, [this](int) { print(); });
    route(id::MINIMISER, [this](int) { minimise(); });
}

void ArchivedScoresModel::onOpen() {
    m_damage.forgetOthers();
    c(ids::crosstable::JOURDATE).caption = dateLabel(m_services.now().date());
    const QString label = m_season.readText(u"SAISON"_s);
    const SeasonYears current = seasonYears(label);
    int end = current.end - 1;
    if (current.end == 0) {
        // Without the current season, the earliest one is shown.
        if (m_damage.firstBadLine(file::SAISON) == ViewDamage::kWhole)
            m_damage.note(file::SAISON, 1, u"saison illisible"_s);
        end = kFirstEnd;
    }
    // The panel names the season shown, as on the final tables.
    setPanel(end);
    load(end);
    tellDamage();
}

void ArchivedScoresModel::setPanel(int endYear) {
    m_panelEnd = endYear;
    c(id::SCO).caption = seasonCaption(endYear);
}

void ArchivedScoresModel::load(int endYear) {
    const int start = endYear - 1;
    const QString file = layout::archiveFileName(file::SCO, start % 100, endYear % 100);
    const ScoreArchive archive = m_season.readScoreArchive(file);
    const int firstBad = m_damage.firstBadLine(file);
    for (int i = 1; i <= kArchiveClubs; ++i) {
        const QString name = i < firstBad ? archive.clubs.value(i - 1) : unreadable();
        c(ids::crosstable::club, i).caption = name;
        c(ids::crosstable::EQUIPE, i).caption = name;
    }
    crosstable::reset(m_controls, kArchiveClubs, {});
    m_goals = 0;
    for (int i = 1; i <= kArchiveClubs * kArchiveClubs; ++i) {
        const int line = kArchiveClubs + i;
        const QString text = line < firstBad ? archive.cells.value(i - 1) : unreadable();
        c(ids::crosstable::SCORE, i).caption = text;
        m_goals += cellGoals(text);
    }
    c(id::BUTS).caption = QString::number(m_goals);
    m_shownEnd = endYear;
    refreshTitle();
}

QString ArchivedScoresModel::accessibleName(const QString &name, int index) const {
    return crosstable::accessibleName(m_controls, kArchiveClubs, name, index);
}

QString ArchivedScoresModel::normalTitle() const {
    return u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s + QString(35, u' ') +
           u"TABLEAU DES SCORES"_s + QString(36, u' ') + seasonCaption(m_shownEnd);
}

void ArchivedScoresModel::tellDamage() {
    const QStringList files = m_damage.takeNew();
    if (!files.isEmpty())
        box(40, ViewDamage::notice(files), Icon::Exclamation);
}

} // namespace golazium
