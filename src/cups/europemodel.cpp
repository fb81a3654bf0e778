#include "cups/europemodel.h"

#include "cups/europetexts.h"
#include "shell/layoutbuilder.h"
#include "store/filenames.h"
#include "store/layouts.h"
#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

constexpr int kWidth = 9000, kHeight = 7200;
constexpr int kPanelX = 120, kPanelY = 120, kPanelW = 8760, kPanelH = 6300;
constexpr int kRowX = 2280, kRowW = 4200, kRowH = 360;
constexpr int kButtonY = 5640, kButtonW = 1800, kButtonH = 480;
constexpr int kTextX = 840, kTextW = 7080;
constexpr int kUefaRows = 8, kTotoRows = 4;
constexpr Rgb kPanelBack = colour::Black;
constexpr Rgb kRowBack = colour::Silver;
constexpr Rgb kTextBack = colour::Midnight;

// Rows of the UEFA cup panel: the legend's colours.
Rgb uefaColour(int row) {
    if (row == 1)
        return colour::Red;
    if (row == 2)
        return colour::LightYellow;
    if (row <= 5)
        return colour::LightGreen;
    return colour::Cyan;
}

const QStringList kBackgrounds = {u"FOND"_s,        u"COMPETITION"_s, u"califintertoto"_s, u"COUPELIGUE"_s,
                                  u"coupefrance"_s, u"cdescoupe"_s,   u"UEFAS"_s,          u"CDCHAMPIONS"_s};

} // namespace

const QVector<EuropeModel::Competition> &EuropeModel::competitions() {
    static const QVector<Competition> all = {
        {u"champion"_s, u"CDCHAMPIONS"_s, u"INFOSCHAMPIONS"_s, u"COUPEDESCHAMPIONS"_s, u"CDCHAMPION"_s},
        {u"coupe_des_coupes"_s, u"cdescoupe"_s, u"INFOSCDC"_s, u"COMCDC"_s, u"RETOURCDC"_s},
        {u"COUPE_UEFA"_s, u"UEFAS"_s, u"infosuefa"_s, u"COMMENTAIRE"_s, u"retouruefa"_s},
        {u"Intertoto"_s, u"califintertoto"_s, u"InfosToto"_s, {}, u"RETMENU"_s},
        {u"france"_s, u"coupefrance"_s, u"INFOSFRANCE"_s, u"infoscoupedefrance"_s, u"CDFRANCE"_s},
        {u"ligue"_s, u"COUPELIGUE"_s, u"INFOSLIGUE"_s, u"COMLIGUE"_s, u"RETOURLIGUE"_s},
    };
    return all;
}

QStringList EuropeModel::competitionPanels() {
    QStringList panels;
    for (const Competition &k : competitions())
        panels.append(k.panel);
    return panels;
}

namespace {

LayoutTable build() {
    LayoutBuilder b;
    using K = ControlKind;
    b.add(u"FOND"_s, 0, K::Container, {}, 0, 0, kWidth, kHeight).back = colour::Black;

    auto panel = [&](const QString &name, bool visible) {
        auto &p = b.add(name, 0, K::Container, u"FOND"_s, kPanelX, kPanelY, kPanelW, kPanelH);
        p.back = kPanelBack;
        p.bevel = Bevel::Inset;
        p.visible = visible;
    };
    auto title = [&](const QString &parent, const QString &name, const QString &caption) {
        auto &t = b.add(name, 0, K::Label, parent, 240, 240, kPanelW - 480, 480, caption);
        t.fore = colour::Yellow;
        t.back = colour::Navy;
        t.fontPt = 14;
    };
    auto row = [&](const QString &parent, const QString &name, int index, int y, Rgb back) -> LayoutEntry & {
        auto &r = b.add(name, index, K::Label, parent, kRowX, y, kRowW, kRowH);
        r.back = back;
        r.fontPt = 10;
        return r;
    };
    auto picture = [&](const QString &parent, const QString &name, int x, const QString &action) {
        b.add(name, 0, K::Picture, parent, x, kButtonY, kButtonW, kButtonH).action = action;
    };
    auto text = [&](const QString &parent, const QString &name, int y, int h) {
        auto &t = b.add(name, 0, K::Panel, parent, kTextX, y, kTextW, h, europe::fixedText(name));
        t.fore = colour::White;
        t.back = kTextBack;
        t.bevel = Bevel::Inset;
        t.fontPt = 8.25;
        t.wrap = true;
        t.blankRunLines = true;
        t.visible = false;
    };
    constexpr int kLeftButton = 240, kMiddleButton = (kPanelW - kButtonW) / 2,
                  kRightButton = kPanelW - 240 - kButtonW;

    // ---- the main panel ----
    panel(u"COMPETITION"_s, true);
    {
        const QString P = u"COMPETITION"_s;
        auto &h =
            b.add(u"incidence"_s, 0, K::Label, P, 240, 240, kPanelW - 480, 720,
                  u"Compétitions annexes au championnat ayant une incidence sur la participation aux coupes "
                  u"européennes"_s);
        h.fore = colour::Yellow;
        h.fontPt = 11;
        h.wrap = true;
        const QVector<QPair<QString, QString>> entries = {
            {u"champion"_s, u"Ligue des Champions"_s}, {u"coupe_des_coupes"_s, u"Coupe des  Coupes"_s},
            {u"COUPE_UEFA"_s, u"Coupe de L'UEFA"_s},   {u"Intertoto"_s, u"Coupe Intertoto"_s},
            {u"france"_s, u"Coupe de France"_s},       {u"ligue"_s, u"Coupe de la Ligue"_s}};
        int y = 1200;
        for (const auto &[name, caption] : entries) {
            auto &e = b.add(name, 0, K::Panel, P, kRowX, y, kRowW, 480, caption);
            e.back = kRowBack;
            e.fontPt = 10;
            y += 660;
        }
        picture(P, u"RETOUR_MENU"_s, kLeftButton, u"Retour Menu"_s);
        picture(P, u"infoscoupes"_s, kMiddleButton, u"Infos"_s);
        picture(P, u"aidescoupes"_s, kRightButton, u"Aide"_s);
    }

    // ---- Ligue des Champions ----
    panel(u"CDCHAMPIONS"_s, false);
    title(u"CDCHAMPIONS"_s, u"COMCDCH"_s, u"LIGUE DES CHAMPIONS"_s);
    for (int k = 1; k <= 2; ++k)
        row(u"CDCHAMPIONS"_s, u"COCHAMPION"_s, k, 1080 + (k - 1) * 420, kRowBack);
    text(u"CDCHAMPIONS"_s, u"COUPEDESCHAMPIONS"_s, 1980, 3360);
    picture(u"CDCHAMPIONS"_s, u"INFOSCHAMPIONS"_s, kLeftButton, u"Infos"_s);
    picture(u"CDCHAMPIONS"_s, u"CDCHAMPION"_s, kRightButton, u"Retour"_s);

    // ---- Coupe des Coupes: rows shown for the clubs present ----
    panel(u"cdescoupe"_s, false);
    title(u"cdescoupe"_s, u"VCOUPE"_s, u"COUPE DES VAINQUEURS DE COUPES"_s);
    for (int k = 1; k <= 2; ++k)
        row(u"cdescoupe"_s, u"COCOUPE"_s, k, 1080 + (k - 1) * 420, kRowBack).visible = false;
    text(u"cdescoupe"_s, u"COMCDC"_s, 2190, 3240);
    picture(u"cdescoupe"_s, u"INFOSCDC"_s, kLeftButton, u"Infos"_s);
    picture(u"cdescoupe"_s, u"RETOURCDC"_s, kRightButton, u"Retour"_s);

    // ---- Coupe de l'UEFA: eight rows in the legend's colours ----
    panel(u"UEFAS"_s, false);
    title(u"UEFAS"_s, u"coupeuefa"_s, u"COUPE DE L'U E F A"_s);
    for (int k = 1; k <= kUefaRows; ++k) {
        auto &r = row(u"UEFAS"_s, u"UEFA"_s, k, 960 + (k - 1) * 345, uefaColour(k));
        r.h = 315;
    }
    text(u"UEFAS"_s, u"COMMENTAIRE"_s, 3840, 1680);
    picture(u"UEFAS"_s, u"infosuefa"_s, kLeftButton, u"Infos"_s);
    picture(u"UEFAS"_s, u"retouruefa"_s, kRightButton, u"Retour"_s);

    // ---- Coupe Intertoto ----
    panel(u"califintertoto"_s, false);
    {
        const QString P = u"califintertoto"_s;
        title(P, u"coupetoto"_s, u"COUPE INTERTOTO"_s);
        auto &how = b.add(u"comtoto"_s, 0, K::Panel, P, 240, 840, kPanelW - 480, 1140,
                          europe::fixedText(u"comtoto"_s));
        how.fore = colour::White;
        how.back = kTextBack;
        how.bevel = Bevel::Inset;
        how.wrap = true;
        how.blankRunLines = true;
        constexpr int kBoxW = 300;
        for (int k = 1; k <= kTotoRows; ++k) {
            const int y = 2220 + (k - 1) * 450;
            b.add(u"QUALIFIER"_s, k, K::Check, P, kRowX - 120 - kBoxW, y + 30, kBoxW, 300);
            row(P, u"TOTOS"_s, k, y, colour::Cyan);
            b.add(u"ELIMINER"_s, k, K::Check, P, kRowX + kRowW + 180, y + 30, kBoxW, 300);
        }
        constexpr int kArrowW = 540, kBigW = 1800, kBigY = 4140, kBigH = 600;
        const int qualifyArrowX = kRowX - 120 - kBoxW / 2 - kArrowW / 2;
        const int eliminateArrowX = kRowX + kRowW + 180 + kBoxW / 2 - kArrowW / 2;
        auto arrow = [&](const QString &name, int x) {
            auto &a = b.add(name, 0, K::Picture, P, x, kBigY, kArrowW, kBigH, u"▲"_s);
            a.fontPt = 14;
            a.fore = colour::Yellow;
            a.back = colour::Navy;
        };
        auto big = [&](const QString &name, int x, const QString &caption, Align align) {
            auto &e = b.add(name, 0, K::Panel, P, x, kBigY, kBigW, kBigH, caption);
            e.fontPt = 12;
            e.fore = colour::Yellow;
            e.back = colour::Navy;
            e.align = align;
        };
        arrow(u"FlecheQualifié"_s, qualifyArrowX);
        big(u"QUALIFIE"_s, qualifyArrowX + kArrowW + 60, u"    Qualifié"_s, Align::Left);
        arrow(u"FlecheEliminé"_s, eliminateArrowX);
        big(u"ELIMINE"_s, eliminateArrowX - 60 - kBigW, u"Eliminé   "_s, Align::Right);
        picture(P, u"InfosToto"_s, kLeftButton, u"Infos"_s);
        picture(P, u"RETMENU"_s, kRightButton, u"Retour"_s);
    }

    // ---- the two national cups ----
    panel(u"coupefrance"_s, false);
    title(u"coupefrance"_s, u"CFRANCE"_s, u"COUPE DE FRANCE"_s);
    row(u"coupefrance"_s, u"COFRANCE"_s, 0, 1080, kRowBack);
    text(u"coupefrance"_s, u"infoscoupedefrance"_s, 1620, 3360);
    picture(u"coupefrance"_s, u"INFOSFRANCE"_s, kLeftButton, u"Infos"_s);
    picture(u"coupefrance"_s, u"CDFRANCE"_s, kRightButton, u"Retour"_s);

    panel(u"COUPELIGUE"_s, false);
    title(u"COUPELIGUE"_s, u"CLIGUE"_s, u"COUPE DE LA LIGUE"_s);
    row(u"COUPELIGUE"_s, u"COLIGUE"_s, 0, 1080, kRowBack);
    text(u"COUPELIGUE"_s, u"COMLIGUE"_s, 1620, 2160);
    picture(u"COUPELIGUE"_s, u"INFOSLIGUE"_s, kLeftButton, u"Infos"_s);
    picture(u"COUPELIGUE"_s, u"RETOURLIGUE"_s, kRightButton, u"Retour"_s);

    auto &m = b.add(u"Message"_s, 0, K::Panel, u"FOND"_s, kPanelX, kPanelY + kPanelH + 60, kPanelW, 540,
                    u"M E S S A G E S"_s);
    m.fore = colour::Yellow;
    m.back = colour::MenuBlue;
    m.bevel = Bevel::Inset;
    m.fontPt = 10;
    return b.table;
}

} // namespace

const LayoutTable &EuropeModel::layoutTable() {
    static const LayoutTable table = build();
    return table;
}

EuropeModel::EuropeModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, u"EUROPE"_s, layoutTable(), kWidth, kHeight) {
    setHelpLine(u"Message"_s);
    for (const Competition &k : competitions()) {
        route(k.entry, [this, k](int) { openCompetition(k); });
        route(k.back, [this, k](int) { leaveCompetition(k); });
        if (k.text.isEmpty())
            continue;
        route(k.info, [this, k](int) {
            clickSound();
            c(k.info).visible = false;
            c(k.text).visible = true;
        });
        route(k.text, [this, k](int) {
            clickSound();
            c(k.text).visible = false;
            c(k.info).visible = true;
        });
    }
    route(u"QUALIFIER"_s, [this](int k) { decide(k, true); });
    route(u"ELIMINER"_s, [this](int k) { decide(k, false); });
    route({u"QUALIFIE"_s, u"ELIMINE"_s, u"FlecheQualifié"_s, u"FlecheEliminé"_s}, [this](int) {
        clickSound();
        say(32, u"Cliquez sur les cases à cocher pour valider."_s, Icon::Information);
    });
    route({u"infoscoupes"_s, u"aidescoupes"_s, u"InfosToto"_s}, [this](int) {
        clickSound();
        say(40, noticeText(), Icon::Information);
    });
    route(u"RETOUR_MENU"_s, [this](int) {
        clickSound();
        openScreen(u"DEMARRE"_s, Leave::Hide);
    });
}

void EuropeModel::onOpen() {
    m_edition = editionTitle();
    refreshTitle();
}

QString EuropeModel::normalTitle() const {
    return u"  "_s + m_edition + u"  COUPES D'EUROPE"_s;
}

Answer EuropeModel::say(int blanks, const QString &text, Icon icon, Buttons buttons) {
    return m_services.messageBox(QString(blanks, u' ') + m_edition, text, icon, buttons);
}

void EuropeModel::openCompetition(const Competition &k) {
    clickSound();
    if (k.panel == u"CDCHAMPIONS"_s)
        readChampions();
    else if (k.panel == u"cdescoupe"_s)
        readCupWinners();
    else if (k.panel == u"UEFAS"_s)
        readUefa();
    else if (k.panel == u"califintertoto"_s)
        readIntertoto();
    else if (k.panel == u"coupefrance"_s)
        readSingle(file::COUPEFRA, u"COFRANCE"_s);
    else
        readSingle(file::COUPELIG, u"COLIGUE"_s);
    c(k.panel).visible = true;
    c(u"COMPETITION"_s).visible = false;
    tellDamage();
}

void EuropeModel::leaveCompetition(const Competition &k) {
    clickSound();
    if (k.panel == u"califintertoto"_s && !writeIntertoto())
        tellWriteFailure(file::TOTO);
    c(k.panel).visible = false;
    c(k.info).visible = true;
    if (!k.text.isEmpty())
        c(k.text).visible = false;
    if (k.panel == u"cdescoupe"_s)
        for (int i = 1; i <= 2; ++i)
            c(u"COCOUPE"_s, i).visible = false;
    c(u"COMPETITION"_s).visible = true;
}

void EuropeModel::readChampions() {
    const QStringList names = m_season.readClubFile(file::C1, 2);
    for (int i = 1; i <= 2; ++i)
        c(u"COCHAMPION"_s, i).caption = names.value(i - 1);
}

void EuropeModel::readCupWinners() {
    const QStringList names = layout::parseCountedNames(m_store.readBytes(file::C2).value_or(QByteArray()), 2,
                                                        file::C2, &m_store.damage());
    for (int i = 1; i <= 2; ++i) {
        c(u"COCOUPE"_s, i).caption = names.value(i - 1);
        c(u"COCOUPE"_s, i).visible = i <= names.size();
    }
    c(u"COMCDC"_s).y = names.size() == 1 ? 1860 : 2190;
}

QStringList EuropeModel::readUefaNames() {
    return layout::parseCountedNames(m_store.readBytes(file::C3).value_or(QByteArray()), kUefaRows, file::C3,
                                     &m_store.damage());
}

void EuropeModel::readUefa() {
    const QStringList names = readUefaNames();
    for (int i = 1; i <= kUefaRows; ++i)
        c(u"UEFA"_s, i).caption = names.value(i - 1);
}

void EuropeModel::readSingle(const QString &file, const QString &row) {
    c(row).caption = m_season.readText(file);
}

void EuropeModel::readIntertoto() {
    m_reading = true;
    const QVector<IntertotoEntry> entries = layout::parseIntertoto(
        m_store.readBytes(file::TOTO).value_or(QByteArray()), file::TOTO, &m_store.damage());
    for (int k = 1; k <= kTotoRows; ++k) {
        const IntertotoEntry e = entries.value(k - 1);
        Control &qualify = c(u"QUALIFIER"_s, k);
        Control &eliminate = c(u"ELIMINER"_s, k);
        c(u"TOTOS"_s, k).caption = e.club;
        qualify.checked = e.state == IntertotoState::Qualified;
        eliminate.checked = e.state == IntertotoState::Eliminated;
        // A decided row is locked; a row without a club has nothing to decide.
        const bool open = !qualify.checked && !eliminate.checked && !e.club.trimmed().isEmpty();
        qualify.enabled = open;
        eliminate.enabled = open;
    }
    for (const char16_t *name : {u"QUALIFIE", u"ELIMINE", u"FlecheQualifié", u"FlecheEliminé"})
        c(QString::fromUtf16(name)).enabled = true;
    lockIfAllDecided();
    m_reading = false;
}

int EuropeModel::tickedCount() const {
    int n = 0;
    for (int k = 1; k <= kTotoRows; ++k)
        n += int(c(u"QUALIFIER"_s, k).checked) + int(c(u"ELIMINER"_s, k).checked);
    return n;
}

void EuropeModel::lockIfAllDecided() {
    if (tickedCount() < kTotoRows)
        return;
    for (const char16_t *name : {u"QUALIFIE", u"ELIMINE", u"FlecheQualifié", u"FlecheEliminé"})
        c(QString::fromUtf16(name)).enabled = false;
}

void EuropeModel::decide(int row, bool qualified) {
    if (row < 1 || row > kTotoRows)
        return;
    Control &box = c(qualified ? u"QUALIFIER"_s : u"ELIMINER"_s, row);
    if (m_reading)
        return;
    box.checked = !box.checked;
    if (!box.checked)
        return;
    clickSound();
    const QString club = c(u"TOTOS"_s, row).caption;
    QStringList uefa;
    if (qualified) {
        uefa = readUefaNames();
        tellDamage();
        if (uefa.size() >= kUefaRows) {
            box.checked = false;
            say(40,
                u"La coupe de L'U.E.F.A compte déjà "_s + QString::number(kUefaRows) +
                    u" clubs français : la qualification de "_s + club + u" ne peut pas y être ajoutée."_s,
                Icon::Exclamation);
            return;
        }
    }
    const QString question =
        qualified ? u"Qualification de "_s + club + u" pour l'accession en coupe de L'U.E.F.A ?"_s
                  : u"Elimination de "_s + club + u" pour l'accéssion en coupe de L'U.E.F.A ?"_s;
    if (say(int(club.size()) + 42, question, Icon::Question, Buttons::YesNo) != Answer::Yes) {
        box.checked = false;
        return;
    }
    // C3 and TOTO change together: a run cut short between the two would leave the club in C3
    // and its row open to a second qualification.
    SeasonChange change(m_store);
    if (qualified) {
        uefa.append(club);
        change.replace(file::C3, layout::formatCountedNames(uefa));
    }
    change.replace(file::TOTO, intertotoBytes());
    if (const WriteResult r = change.commit(); !r) {
        say(40, writeFailureText(r), Icon::Exclamation);
        if (!r.applied) {
            box.checked = false;
            return;
        }
    }
    c(u"QUALIFIER"_s, row).enabled = false;
    c(u"ELIMINER"_s, row).enabled = false;
    if (qualified)
        say(int(club.size()) + 54,
            u"Bonne chance à "_s + club + u" en espérant qu'ils aillent aussi loin que BORDEAUX !!!"_s,
            Icon::Exclamation);
    else
        say(int(club.size()) + 46,
            u"Dommage pour "_s + club + u", mais on espère les retrouver prochainement."_s, Icon::Question);
    lockIfAllDecided();
}

QByteArray EuropeModel::intertotoBytes() const {
    QVector<IntertotoEntry> entries;
    for (int k = 1; k <= kTotoRows; ++k) {
        IntertotoEntry e;
        e.club = c(u"TOTOS"_s, k).caption;
        e.state = c(u"QUALIFIER"_s, k).checked  ? IntertotoState::Qualified
                  : c(u"ELIMINER"_s, k).checked ? IntertotoState::Eliminated
                                                : IntertotoState::Undecided;
        entries.append(e);
    }
    return layout::formatIntertoto(entries);
}

bool EuropeModel::writeIntertoto() {
    return bool(m_store.writeBytes(file::TOTO, intertotoBytes()));
}

void EuropeModel::tellDamage() {
    const QStringList fresh = m_store.damage().takeUntold();
    if (fresh.isEmpty())
        return;
    say(40,
        (fresh.size() == 1 ? u"Le fichier "_s + fresh.first() + u" est endommagé ou absent."_s
                           : u"Les fichiers "_s + fresh.join(u", "_s) + u" sont endommagés ou absents."_s) +
            u"   Seul ce qui a pu être lu est affiché."_s,
        Icon::Exclamation);
}

void EuropeModel::tellWriteFailure(const QString &file) {
    say(40, u"L'enregistrement de "_s + file + u" a échoué ("_s + m_store.lastWriteError() + u")."_s,
        Icon::Exclamation);
}

QString EuropeModel::hoverText(const QString &name, int index) const {
    if (name.isEmpty() || kBackgrounds.contains(name))
        return {};
    if (europe::fixedTextPanels().contains(name))
        return u"Message"_s;
    if (name == u"Message"_s)
        return u"Zone de messages"_s;
    if (name == u"incidence"_s)
        return u"Liste des coupes d'europe"_s;
    if (name == u"TOTOS"_s) {
        const QString club = c(name, index).caption;
        if (c(u"QUALIFIER"_s, index).checked)
            return club + u" est qualifé"_s;
        if (c(u"ELIMINER"_s, index).checked)
            return club + u" est éliminé"_s;
        return club;
    }
    if (name == u"QUALIFIER"_s)
        return u"Cliquez si qualification de "_s + c(u"TOTOS"_s, index).caption;
    if (name == u"ELIMINER"_s)
        return u"Cliquez si élimination de "_s + c(u"TOTOS"_s, index).caption;
    static const QHash<QString, QString> fixed = {
        {u"QUALIFIE"_s, u"Bouton qualifié"_s},
        {u"FlecheQualifié"_s, u"Bouton qualifié"_s},
        {u"ELIMINE"_s, u"Bouton éliminé"_s},
        {u"FlecheEliminé"_s, u"Bouton éliminé"_s},
        {u"RETOUR_MENU"_s, u"Retour Menu"_s},
        {u"CDCHAMPION"_s, u"Retour Coupes"_s},
        {u"RETOURCDC"_s, u"Retour Coupes"_s},
        {u"retouruefa"_s, u"Retour Coupes"_s},
        {u"RETMENU"_s, u"Retour Coupes"_s},
        {u"CDFRANCE"_s, u"Retour Coupes"_s},
        {u"RETOURLIGUE"_s, u"Retour Coupes"_s},
        {u"infoscoupes"_s, u"infos Coupes"_s},
        {u"aidescoupes"_s, u"Aide Coupes"_s},
        {u"INFOSCHAMPIONS"_s, u"Infos Ligue des Champions"_s},
        {u"INFOSCDC"_s, u"Infos Coupe des Coupes"_s},
        {u"infosuefa"_s, u"Infos Coupe U.E.F.A"_s},
        {u"InfosToto"_s, u"Infos Coupe InterToto"_s},
        {u"INFOSFRANCE"_s, u"Infos Coupe de France"_s},
        {u"INFOSLIGUE"_s, u"Infos Coupe de la ligue"_s},
    };
    if (auto it = fixed.constFind(name); it != fixed.cend())
        return it.value();
    // Entries, panel titles and club rows: their caption.
    return m_controls.contains(name, index) ? c(name, index).caption : QString();
}

QString EuropeModel::accessibleName(const QString &name, int index) const {
    if (name == u"QUALIFIER"_s || name == u"ELIMINER"_s) {
        const QString club = c(u"TOTOS"_s, index).caption.trimmed();
        const QString verb = name == u"QUALIFIER"_s ? u"Qualifier"_s : u"Eliminer"_s;
        return club.isEmpty() ? verb + u" : ligne "_s + QString::number(index) + u", vide"_s
                              : verb + u' ' + club;
    }
    if (name == u"FlecheQualifié"_s)
        return u"Flèche Qualifié"_s;
    if (name == u"FlecheEliminé"_s)
        return u"Flèche Eliminé"_s;
    return {};
}

} // namespace golazium
