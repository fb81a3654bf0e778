/*
 * Builds the table of entries that places and styles the controls of the rankings screen. The
 * three tables come first, then the hidden home / away rankings, the selector buttons, the
 * match-day picker and the right and bottom edges, all appended to the table of one LayoutBuilder.
 * Small helpers fill in what controls of one kind share. The selector list and the ranking titles
 * feed this build too, so their order and wording show on the screen. The GridNames helpers tell
 * StandingsGrid which columns a table has.
 */
#include "views/rankingslayout.h"

#include "shell/layoutbuilder.h"
#include "standings/standingsids.h"
#include "views/rankingsids.h"

using namespace Qt::StringLiterals;

namespace golazium::rankings {

namespace id = ids::rankings;

namespace {

using K = ControlKind;

// Room for title, header and 18 rows: 285 + 240 + 15 + 17 × 235 + 225 = 4760, which leaves 55
// twips at the bottom. A change to the heights or the pitch below has to be weighed against it.
constexpr int kFrameH = 4815;
constexpr int kFigureW = 370;
constexpr int kTitleH = 285;
constexpr int kHeadH = 240;
constexpr int kRowPitch = 235, kRowH = 225;

// The 34 match days in rows of 7, 8, 9 and 10.
constexpr int kDayRows[4][2] = {{1, 7}, {8, 15}, {16, 24}, {25, 34}};
// Width of one day's slot, gap included; the longest row, of 10, takes 4650 of the 4920 twips of
// LISTE.
constexpr int kDayW = 465;

QString n(ControlId name) {
    return name.toString();
}

LayoutEntry frame(ControlId name, int x, int w, bool visible = true) {
    return {.name = n(name),
            .kind = K::Container,
            .x = x,
            .y = 120,
            .w = w,
            .h = kFrameH,
            .back = colour::Black,
            .visible = visible};
}

// Sets no x or y, so the title stays at an entry's default position in its frame. A larger h lets
// it cover the header row as well, as the home / away rankings do.
LayoutEntry title(ControlId name, ControlId parent, int w, const QString &caption, int h = kTitleH) {
    return {.name = n(name),
            .kind = K::Label,
            .parent = n(parent),
            .w = w,
            .h = h,
            .caption = caption,
            .fore = colour::Yellow,
            .back = colour::Green,
            .fontPt = 8.25};
}

LayoutEntry command(ControlId name, int x, int y, int w, int h, const QString &caption, double pt) {
    return {.name = n(name),
            .kind = K::Command,
            .x = x,
            .y = y,
            .w = w,
            .h = h,
            .caption = caption,
            .fontPt = pt,
            .bevel = Bevel::Raised};
}

LayoutEntry picture(ControlId name, int x, const QString &caption, const QString &action) {
    return {.name = n(name),
            .kind = K::Picture,
            .x = x,
            .y = 6480,
            .w = 690,
            .h = 345,
            .caption = caption,
            .bevel = Bevel::Raised,
            .wrap = true,
            .action = action};
}

// The right column's panels: three modules to come, then the previous seasons.
LayoutEntry side(ControlId name, int row, const QString &caption, Rgb fore, Rgb back) {
    return {.name = n(name),
            .kind = K::Panel,
            .x = 8640,
            .y = 5040 + 300 * row,
            .w = 2880,
            .h = 285,
            .caption = caption,
            .fore = fore,
            .back = back,
            .fontPt = 8.25,
            .bevel = Bevel::Raised};
}

// Home figures, the overall table, away figures.
void tables(LayoutBuilder &b) {
    GridGeometry g;
    g.y = kTitleH;
    g.headerH = kHeadH;
    g.rowPitch = kRowPitch;
    g.rowH = kRowH;
    g.figureW = kFigureW;
    g.figurePt = 8.25;
    g.clubPt = 8.25;
    g.figureFamily = u"DejaVu Serif"_s;
    // A copy taken once g is complete: a value set on g after this line would not reach the home
    // and away tables.
    GridGeometry beside = g;
    beside.x = 30;

    b.table += {frame(id::DOMICILE, 120, 3015), title(id::DOM, id::DOMICILE, 3015, u"DOMICILE"_s)};
    StandingsGrid::declare(b, id::DOMICILE, homeAwayFigures(u"DOM"_s), kClubs, beside,
                           GridNames::headerNames(u"DOM"_s));

    b.table += {frame(id::CUMUL, 3240, 5175),
                title(ids::standings::CLASSEMENT, id::CUMUL, 5175, u"CLASSEMENT GENERAL"_s)};
    // The default names, without a suffix, belong to the overall table, the only one of the three
    // declared here with place and club columns of its own.
    StandingsGrid::declare(b, id::CUMUL, GridNames{}, kClubs, g, GridNames::headerNames());

    b.table += {frame(id::EXTERIEUR, 8520, 3015), title(id::EXT, id::EXTERIEUR, 3015, u"EXTERIEUR"_s)};
    StandingsGrid::declare(b, id::EXTERIEUR, homeAwayFigures(u"EXT"_s), kClubs, beside,
                           GridNames::headerNames(u"EXT"_s));
}

// The home / away rankings in the place of the overall table: place and club, the figures
// beside them in DOMICILE and EXTERIEUR.
void homeAwayRankings(LayoutTable &t) {
    struct Ranking {
        ControlId frame;
        int x;
        ControlId head, place, club;
    };
    // The frames span 3240 to 5535 and 6120 to 8415, the same outer edges as CUMUL (3240 + 5175 =
    // 8415). They start hidden so that they do not cover it.
    for (const Ranking &k : {Ranking{id::CLASSDOMICILE, 3240, id::CLASSDOM, id::PLACEDOM, id::CLUBSDOM},
                             Ranking{id::CLASSEXTERIEUR, 6120, id::CLASSEXT, id::PLACEEXT, id::CLUBSEXTE}}) {
        t.append(frame(k.frame, k.x, 2295, false));
        t.append(title(k.head, k.frame, 2295, header(4), kTitleH + kHeadH));
        // Acts on the entry appended just above, so nothing may be appended in between.
        t.last().wrap = true;
        for (int r = 1; r <= kClubs; ++r) {
            // Row 1 falls at 540 and row 18 at 4535, counted from the top of the frame.
            const int y = kTitleH + kHeadH + 15 + (r - 1) * kRowPitch;
            t += {
                {.name = n(k.place),
                 .index = r,
                 .kind = K::Label,
                 .parent = n(k.frame),
                 .y = y,
                 .w = 360,
                 .h = kRowH,
                 .caption = QString::number(r),
                 .back = colour::Orange,
                 .fontPt = 8.25},
                {.name = n(k.club),
                 .index = r,
                 .kind = K::Label,
                 .parent = n(k.frame),
                 .x = 375,
                 .y = y,
                 .w = 1905,
                 .h = kRowH,
                 .fore = colour::Black,
                 .back = colour::Teal,
                 .fontPt = 8.25},
            };
        }
    }
}

// Puts entry i and entry i + 4 of selectors() on one line, so the list must keep its eight
// entries, each home / away ranking four places after its overall one. Lines lie 360 twips apart;
// ClassementsDesButeurs takes the fifth, at 5040 + 4 × 360 = 6480.
void selectorButtons(LayoutTable &t) {
    for (int i = 0; i < 4; ++i) {
        const Selector &overall = selectors()[i];
        const Selector &homeAway = selectors()[i + 4];
        t.append(command(overall.name, 120, 5040 + 360 * i, 1920, 345, overall.caption, 7.5));
        t.append(command(homeAway.name, 2070, 5040 + 360 * i, 1320, 345, homeAway.caption, 6.75));
        t.last().wrap = true;
    }
    t.append(command(id::ClassementsDesButeurs, 120, 6480, 3240, 345, u"Classement des buteurs"_s, 8.25));
}

void matchDays(LayoutTable &t) {
    t += {
        {.name = n(id::LISTE),
         .kind = K::Container,
         .x = 3480,
         .y = 5010,
         .w = 4920,
         .h = 1395,
         .back = colour::Charcoal,
         .bevel = Bevel::Inset},
        {.name = n(id::LISTEJOURNEE),
         .kind = K::Label,
         .parent = n(id::LISTE),
         .y = 15,
         .w = 4920,
         .h = 240,
         .caption = u"JOURNEES"_s,
         .fore = colour::Yellow},
    };
    for (int r = 0; r < 4; ++r) {
        const int first = kDayRows[r][0], last = kDayRows[r][1];
        // Centres the row. Days 1 to 7 take 3255 twips, so x0 is 1665 / 2 = 832 in whole numbers
        // and day 1 sits at 847; days 25 to 34 start from 135.
        const int x0 = (4920 - (last - first + 1) * kDayW) / 2;
        // The index is the day number itself, not a place in the row, so a click on jour carries
        // the match day.
        for (int d = first; d <= last; ++d)
            t.append({.name = n(id::jour),
                      .index = d,
                      .kind = K::Panel,
                      .parent = n(id::LISTE),
                      .x = x0 + (d - first) * kDayW + 15,
                      .y = 285 + r * 270,
                      .w = kDayW - 30,
                      .h = 255,
                      .caption = QString::number(d),
                      .fore = colour::Black,
                      .back = colour::Orange,
                      .fontPt = 8.25,
                      .bevel = Bevel::Raised});
    }
    t += {
        picture(id::MOINS, 3960, u"<"_s, u"Journée précédente"_s),
        {.name = n(id::journees),
         .kind = K::Label,
         .x = 4710,
         .y = 6480,
         .w = 2460,
         .h = 345,
         .caption = u"Journée n ° 1"_s,
         .fore = colour::Yellow,
         .fontPt = 9.75},
        picture(id::PLUS, 7230, u">"_s, u"Journée suivante"_s),
    };
}

LayoutTable build() {
    LayoutBuilder b;
    tables(b);
    // Refers to the builder's own table, so the helpers append after the entries that tables()
    // declared.
    LayoutTable &t = b.table;
    homeAwayRankings(t);
    selectorButtons(t);
    matchDays(t);
    t += {
        // ---- the right column ----
        side(id::Label2, 0, u"Les Séries en cours"_s, colour::LightCyan, colour::Graphite),
        side(id::Label4, 1, u"Les Palmarès"_s, colour::LightCyan, colour::Graphite),
        side(id::Label3, 2, u"Les Records"_s, colour::LightCyan, colour::Graphite),
        side(id::Precedentes, 3, u"Voir  saisons précédentes"_s, colour::White, colour::Teal),
        {.name = n(id::DATES),
         .kind = K::Label,
         .x = 8640,
         .y = 6300,
         .w = 2880,
         .h = 255,
         .fore = colour::Cyan,
         .fontPt = 9},
        {.name = n(id::HORLOGE),
         .kind = K::Label,
         .x = 8640,
         .y = 6555,
         .w = 2880,
         .h = 285,
         .fore = colour::Cyan,
         .fontPt = 9.75},

        // ---- the bottom edge ----
        command(id::MENU, 120, 6900, 1500, 450, u"MENU"_s, 8.25),
        command(id::MINIMISER, 8640, 6900, 1380, 450, u"Réduire"_s, 8.25),
        command(id::IMP, 10140, 6900, 1380, 450, u"Imprimer"_s, 8.25),
    };
    return t;
}

} // namespace

// The position in the list is not the ranking number: index 3 holds ranking 7, and its home / away
// partner at index 7 holds 8. Look a ranking up by its field, and keep both halves in step for
// selectorButtons.
const QVector<Selector> &selectors() {
    static const QVector<Selector> all = {
        {1, id::CLASSGENERAL, u"Classement général"_s},  {2, id::ATTAQUES, u"Classement Attaques"_s},
        {3, id::DEFENSES, u"Classement Défenses"_s},     {7, id::VICTOIRES, u"Classement Victoires"_s},
        {4, id::CLASSDOMEXT, u"Domicile / Extérieur"_s}, {5, id::ATTDOMEXT, u"Domicile / Extérieur"_s},
        {6, id::DEFDOMEXT, u"Domicile / Extérieur"_s},   {8, id::VICDOMEXT, u"Domicile / Extérieur"_s},
    };
    return all;
}

QString header(int ranking) {
    switch (ranking) {
    case 1:
        return u"CLASSEMENT GENERAL"_s;
    case 2:
        return u"CLASSEMENT GENERAL DES ATTAQUES"_s;
    case 3:
        return u"CLASSEMENT GENERAL DES DEFENSES"_s;
    case 7:
        return u"CLASSEMENT GENERAL AUX VICTOIRES"_s;
    case 4:
        return QString(13, u' ') + u"CLASSEMENT"_s + QString(30, u' ') + u"GENERAL"_s;
    case 5:
        return QString(13, u' ') + u"CLASSEMENT"_s + QString(29, u' ') + u"ATTAQUES"_s;
    case 6:
        return QString(13, u' ') + u"CLASSEMENT"_s + QString(28, u' ') + u"DEFENSES"_s;
    // Ranking 8, and also any number outside 1 to 8.
    default:
        return QString(13, u' ') + u"CLASSEMENT"_s + QString(29, u' ') + u"VICTOIRES"_s;
    }
}

// Starts from the default names and clears place and club, which leaves figures only; the clubs of
// these rows are read from the table in the middle.
GridNames homeAwayFigures(const QString &suffix) {
    GridNames names;
    names.place.clear();
    names.club.clear();
    names.figures = GridNames::figureNames(suffix);
    return names;
}

GridNames homeAwayClubs(const QString &place, const QString &club, const QString &suffix) {
    GridNames names;
    names.place = place;
    names.club = club;
    names.figures = GridNames::figureNames(suffix);
    return names;
}

// Built on the first call and kept for the rest of the run, so the reference stays valid; all
// callers share it, read-only.
const LayoutTable &layout() {
    static const LayoutTable table = build();
    return table;
}

} // namespace golazium::rankings
