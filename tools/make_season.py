#!/usr/bin/env python3
"""Build the shipped season directory (season/) of GOLAZIUM.

Everything is derived from fixed seeds, so two runs give byte-identical files.
Run from the project root:  python3 tools/make_season.py
"""

import datetime
import math
import os
import random
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "season")

EDITION = "GOLAZIUM 98"
SEASON_LABEL = "SAISON 1997-98"

CLUBS = [
    "AUXERRE", "BASTIA", "BORDEAUX", "CANNES", "CHATEAUROUX", "GUINGAMP",
    "LE HAVRE", "LENS", "LYON", "MARSEILLE", "METZ", "MONACO",
    "MONTPELLIER", "NANTES", "PARIS", "RENNES", "STRASBOURG", "TOULOUSE",
]

NICKNAMES = {
    "AUXERRE": "L'AJA",
    "BASTIA": "LES LIONS DE FURIANI",
    "BORDEAUX": "LES GIRONDINS",
    "CANNES": "LES DRAGONS",
    "CHATEAUROUX": "LA BERRICHONNE",
    "GUINGAMP": "EN AVANT",
    "LE HAVRE": "LES CIEL ET MARINE",
    "LENS": "LES SANG ET OR",
    "LYON": "LES GONES",
    "MARSEILLE": "LES PHOCEENS",
    "METZ": "LES GRENATS",
    "MONACO": "LES MONEGASQUES",
    "MONTPELLIER": "LA PAILLADE",
    "NANTES": "LES CANARIS",
    "PARIS": "LE PSG",
    "RENNES": "LES ROUGE ET NOIR",
    "STRASBOURG": "LE RACING",
    "TOULOUSE": "LES VIOLETS",
}

STADIUMS = {
    "AUXERRE": "STADE ABBE-DESCHAMPS",
    "BASTIA": "STADE ARMAND-CESARI",
    "BORDEAUX": "PARC LESCURE",
    "CANNES": "STADE PIERRE-DE-COUBERTIN",
    "CHATEAUROUX": "STADE GASTON-PETIT",
    "GUINGAMP": "STADE DU ROUDOUROU",
    "LE HAVRE": "STADE JULES-DESCHASEAUX",
    "LENS": "STADE FELIX-BOLLAERT",
    "LYON": "STADE DE GERLAND",
    "MARSEILLE": "STADE VELODROME",
    "METZ": "STADE SAINT-SYMPHORIEN",
    "MONACO": "STADE LOUIS-II",
    "MONTPELLIER": "STADE DE LA MOSSON",
    "NANTES": "STADE DE LA BEAUJOIRE",
    "PARIS": "PARC DES PRINCES",
    "RENNES": "STADE DE LA ROUTE DE LORIENT",
    "STRASBOURG": "STADE DE LA MEINAU",
    "TOULOUSE": "STADIUM MUNICIPAL",
}

FOUNDED = {
    "AUXERRE": "1905", "BASTIA": "1905", "BORDEAUX": "1881", "CANNES": "1902",
    "CHATEAUROUX": "1916", "GUINGAMP": "1912", "LE HAVRE": "1872",
    "LENS": "1906", "LYON": "1950", "MARSEILLE": "1899", "METZ": "1932",
    "MONACO": "1924", "MONTPELLIER": "1974", "NANTES": "1943", "PARIS": "1970",
    "RENNES": "1901", "STRASBOURG": "1906", "TOULOUSE": "1970",
}

ARCHIVE_CLUBS = [
    "AUXERRE", "BASTIA", "BORDEAUX", "CAEN", "CANNES", "GUINGAMP", "LE HAVRE",
    "LENS", "LILLE", "LYON", "MARSEILLE", "METZ", "MONACO", "MONTPELLIER",
    "NANCY", "NANTES", "NICE", "PARIS", "RENNES", "STRASBOURG",
]

MONTHS = ["JANVIER", "FEVRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET",
          "AOUT", "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE"]

# Mostly Saturdays; three midweek rounds; breaks for internationals and the
# winter pause, and an early finish in May.
MATCH_DAYS = [
    (1997, 8, 2), (1997, 8, 9), (1997, 8, 13), (1997, 8, 16), (1997, 8, 23),
    (1997, 8, 30), (1997, 9, 13), (1997, 9, 20), (1997, 9, 27), (1997, 10, 4),
    (1997, 10, 18), (1997, 10, 25), (1997, 10, 29), (1997, 11, 8),
    (1997, 11, 22), (1997, 11, 29), (1997, 12, 6),
    (1997, 12, 13), (1997, 12, 20), (1998, 1, 10), (1998, 1, 17),
    (1998, 1, 31), (1998, 2, 7), (1998, 2, 14), (1998, 2, 21), (1998, 2, 28),
    (1998, 3, 7), (1998, 3, 14), (1998, 3, 21), (1998, 3, 25), (1998, 4, 4),
    (1998, 4, 18), (1998, 5, 2), (1998, 5, 9),
]

SEED = 1998
RATE = 22050


# --------------------------------------------------------------------------
# Record encoding

def num(n):
    n = int(n)
    return ("-%d " % -n) if n < 0 else (" %d " % n)


def write_records(name, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def read_records(name):
    with open(os.path.join(OUT, name), "rb") as f:
        data = f.read()
    assert data.endswith(b"\r\n"), name
    text = data.decode("cp1252")
    body = text[:-2].split("\r\n")
    assert "\n" not in "".join(body) and "\r" not in "".join(body), name
    return body


def read_number(line):
    return int(line.strip())


# --------------------------------------------------------------------------
# Names. Common first names joined to surnames built from invented syllables,
# so that nobody real turns up in the squads.

FIRST_NAMES = [
    "ALAIN", "ANTOINE", "ARNAUD", "BENOIT", "BRUNO", "CEDRIC", "CHRISTIAN",
    "CHRISTOPHE", "CLAUDE", "DAMIEN", "DANIEL", "DAVID", "DENIS", "DIDIER",
    "DOMINIQUE", "EMMANUEL", "ERIC", "FABIEN", "FABRICE", "FRANCK",
    "FREDERIC", "GAEL", "GERARD", "GILLES", "GREGORY", "GUILLAUME", "GUY",
    "HERVE", "JACQUES", "JEAN", "JEROME", "JOEL", "JULIEN", "KARIM",
    "LAURENT", "LIONEL", "LOIC", "LUDOVIC", "MARC", "MATHIEU", "MAXIME",
    "MICKAEL", "NICOLAS", "NOEL", "OLIVIER", "PASCAL", "PATRICE", "PATRICK",
    "PHILIPPE", "PIERRE", "REGIS", "REMI", "RENAUD", "ROMAIN", "SAMUEL",
    "SEBASTIEN", "SERGE", "STEPHANE", "SYLVAIN", "THIERRY", "THOMAS",
    "VINCENT", "XAVIER", "YANNICK", "YVES", "JEAN-LUC", "JEAN-MARC",
    "JEAN-PIERRE", "JEAN-FRANCOIS", "JEAN-PHILIPPE", "PIERRE-YVES",
    "MARC-ANTOINE", "JEAN-CLAUDE",
]

SURNAME_HEADS = [
    "BRAN", "CORN", "DAL", "FER", "GAR", "LAN", "MOR", "PEL", "RAV", "SOR",
    "TAL", "VAR", "BEL", "CAS", "DOR", "FAL", "GUER", "LOR", "MAL", "NOR",
    "PAR", "RIV", "SAL", "TOR", "VIL", "BOR", "CHAV", "DUV", "GAV", "JOL",
    "KER", "LEV", "MARB", "QUER", "ROCH", "SAV", "TERV", "VERN", "BRESS",
    "CARL", "FONT", "GRIV", "MONB", "PRAD", "TREV",
]
SURNAME_MIDDLES = ["A", "E", "I", "O", "OU", "AU", "E", "A"]
SURNAME_TAILS = [
    "VANE", "DRIEU", "NAC", "VELLE", "GERON", "MOUX", "BARD", "QUIN", "ZOT",
    "VET", "TASSE", "DENNE", "NIER", "GAUD", "BERT", "ZIAC", "COLLE", "RANT",
    "DOUX", "VRAY", "THIER", "GNAC", "LIERE", "MAZE", "VIGNE", "SSON",
]
VOWEL_HEADS = ["ARV", "ORN", "ESTR", "ALB", "URV", "ESC"]

# Surnames of well-known players and coaches of the time: never produced even
# by accident.
FORBIDDEN_SURNAMES = {
    "ZIDANE", "DESCHAMPS", "BLANC", "PAPIN", "CANTONA", "GINOLA", "DJORKAEFF",
    "THURAM", "LIZARAZU", "BARTHEZ", "PIRES", "HENRY", "TREZEGUET", "ANELKA",
    "DUGARRY", "GUIVARCH", "KAREMBEU", "PETIT", "BOGHOSSIAN", "LEBOEUF",
    "DESAILLY", "CANDELA", "LAMA", "CHARBONNIER", "VIEIRA", "MAKELELE",
    "JACQUET", "LOKO", "OUEDEC", "PEDROS", "KEITA", "MICOUD", "LAIGLE",
    "RAVANELLI", "WILTORD", "VAIRELLES", "LAVILLE", "GRAVELAINE", "DIOMEDE",
    "CARRIERE", "MARTINS", "GUERIN", "LECLERCQ", "SONNY", "ANDERSON", "MADAR",
    "SUAUDEAU", "ROUX", "HOULLIER", "COURBIS", "LACOMBE", "FERNANDEZ",
}

NAME_CHARS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ '-")


def valid_person_name(s):
    return (bool(s) and set(s) <= NAME_CHARS and s.count("-") <= 1
            and s == s.strip() and "  " not in s and s[0].isalpha()
            and s[-1].isalpha())


def invent_surname(rng, hyphen_free):
    while True:
        if rng.random() < 0.06:
            core = rng.choice(VOWEL_HEADS) + rng.choice(SURNAME_MIDDLES) + rng.choice(SURNAME_TAILS)
            s = "D'" + core
        else:
            core = rng.choice(SURNAME_HEADS) + rng.choice(SURNAME_MIDDLES) + rng.choice(SURNAME_TAILS)
            s = core
            r = rng.random()
            if r < 0.05:
                s = "LE " + core
            elif r < 0.09 and hyphen_free:
                s = core + "-" + rng.choice(SURNAME_HEADS) + rng.choice(SURNAME_TAILS)
        if core not in FORBIDDEN_SURNAMES and len(core) >= 6:
            return s


def invent_person(rng, taken):
    while True:
        first = rng.choice(FIRST_NAMES)
        last = invent_surname(rng, "-" not in first)
        name = first + " " + last
        if name not in taken and valid_person_name(name):
            taken.add(name)
            return name


def build_people():
    rng = random.Random(SEED + 1)
    taken = set()
    players = []
    for _ in CLUBS:
        count = rng.randint(16, 22)
        squad = [invent_person(rng, taken) for _ in range(count)]
        players.extend(squad + ["?"] * (30 - count))
    coaches = [invent_person(rng, taken) for _ in CLUBS]
    return players, coaches


# --------------------------------------------------------------------------
# Calendar: circle method on 18 clubs, first leg mirrored for the second.

def circle_rounds(n):
    """n - 1 rounds of n/2 (home, away) pairs; venues alternate round by round
    for every team, apart from the single break that the method forces."""
    rounds = []
    fixed = n - 1
    for r in range(n - 1):
        pairs = []
        if r % 2 == 0:
            pairs.append((r, fixed))
        else:
            pairs.append((fixed, r))
        for k in range(1, n // 2):
            a = (r + k) % (n - 1)
            b = (r - k) % (n - 1)
            pairs.append((a, b) if k % 2 == 0 else (b, a))
        rounds.append(pairs)
    return rounds


def longest_venue_run(days, club):
    best = run = 0
    last = None
    for day in days:
        venue = next(("H" if h == club else "A") for h, a in day if club in (h, a))
        run = run + 1 if venue == last else 1
        last = venue
        best = max(best, run)
    return best


def mirrored(first_leg):
    return first_leg + [[(a, h) for h, a in day] for day in first_leg]


def build_calendar():
    rng = random.Random(SEED + 2)
    order = CLUBS[:]
    rng.shuffle(order)
    rounds = circle_rounds(len(order))
    # Each club has one break in the first leg; starting the cycle at the
    # right round keeps it apart from the break that mirroring adds at the
    # turn of the season, so no club plays three in a row at home or away.
    for offset in range(len(rounds)):
        cycle = rounds[offset:] + rounds[:offset]
        if max(longest_venue_run(mirrored(cycle), c) for c in range(len(order))) <= 2:
            break
    else:
        raise AssertionError("no rotation of the rounds avoids triple venues")
    first_leg = []
    for pairs in cycle:
        pairs = pairs[:]
        rng.shuffle(pairs)
        first_leg.append([(order[h], order[a]) for h, a in pairs])
    return mirrored(first_leg)


# --------------------------------------------------------------------------
# Dates

def date_label(d):
    return "%d %s %d" % (d.day, MONTHS[d.month - 1], d.year)


def parse_label(label):
    day_s, month_s, year_s = label.split(" ")
    assert not day_s.startswith("0")
    return datetime.date(int(year_s), MONTHS.index(month_s) + 1, int(day_s))


def date_allowed(d):
    if not (datetime.date(1997, 7, 16) <= d <= datetime.date(1998, 5, 31)):
        return False
    return not (datetime.date(1997, 12, 24) <= d <= datetime.date(1998, 1, 9))


# --------------------------------------------------------------------------
# Previous season archive

def poisson(rng, mean):
    limit = math.exp(-mean)
    k, p = 0, rng.random()
    while p > limit:
        k += 1
        p *= rng.random()
    return k


def draw_archive(seed):
    rng = random.Random(seed)
    strength = {c: rng.uniform(0.75, 1.3) for c in ARCHIVE_CLUBS}
    scores = {}
    for h in ARCHIVE_CLUBS:
        for a in ARCHIVE_CLUBS:
            if h == a:
                continue
            hg = poisson(rng, 1.45 * strength[h] / strength[a])
            ag = poisson(rng, 1.0 * strength[a] / strength[h])
            scores[(h, a)] = (min(hg, 5), min(ag, 5))
    return scores


def table_from_scores(scores, clubs):
    rows = {c: [0] * 8 for c in clubs}  # Pts J G N P + - +/-
    for (h, a), (hg, ag) in scores.items():
        for club, gf, ga in ((h, hg, ag), (a, ag, hg)):
            row = rows[club]
            row[1] += 1
            row[5] += gf
            row[6] += ga
            if gf > ga:
                row[0] += 3
                row[2] += 1
            elif gf == ga:
                row[0] += 1
                row[3] += 1
            else:
                row[4] += 1
    for row in rows.values():
        row[7] = row[5] - row[6]
    key = lambda c: (rows[c][0], rows[c][7], rows[c][5], rows[c][2])
    ranking = sorted(clubs, key=key, reverse=True)
    distinct = len({key(c) for c in clubs}) == len(clubs)
    return ranking, rows, distinct


def build_archive():
    seed = SEED + 3
    while True:
        scores = draw_archive(seed)
        ranking, rows, distinct = table_from_scores(scores, ARCHIVE_CLUBS)
        if distinct:
            return scores, ranking, rows
        seed += 1000


# --------------------------------------------------------------------------
# Sounds

def write_wave(name, samples):
    peak = max(abs(s) for s in samples)
    assert peak <= 0.9, name
    frames = struct.pack("<%dh" % len(samples), *(int(round(s * 32767)) for s in samples))
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def click_sound():
    n = int(0.060 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        attack = min(1.0, t / 0.0008)
        env = attack * math.exp(-t / 0.007)
        s = 0.7 * math.sin(2 * math.pi * 1900 * t) + 0.3 * math.sin(2 * math.pi * 650 * t)
        out.append(env * s)
    tail = int(0.005 * RATE)
    for i in range(tail):
        out[n - tail + i] *= 1.0 - i / tail
    return normalise(out, 0.35)


def goal_sound():
    n = int(1.5 * RATE)
    out = [0.0] * n
    # C5, E5, G5: a rising major chord struck note by note.
    notes = [(0.00, 523.25), (0.16, 659.25), (0.32, 783.99)]
    for start, freq in notes:
        first = int(start * RATE)
        for i in range(first, n):
            t = (i - first) / RATE
            env = min(1.0, t / 0.006) * math.exp(-t / 0.45)
            s = (math.sin(2 * math.pi * freq * t)
                 + 0.35 * math.exp(-t / 0.2) * math.sin(2 * math.pi * 2 * freq * t)
                 + 0.12 * math.exp(-t / 0.1) * math.sin(2 * math.pi * 3 * freq * t))
            out[i] += env * s
    fade = int(0.08 * RATE)
    for i in range(fade):
        out[n - fade + i] *= 1.0 - i / fade
    return normalise(out, 0.55)


def applause_sound():
    rng = random.Random(SEED + 4)
    n = int(3.5 * RATE)
    out = [0.0] * n
    # A crowd murmur of band-limited noise under the individual claps.
    lo = hi = 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        lo += 0.35 * (x - lo)
        hi += 0.04 * (lo - hi)
        out[i] = 0.25 * (lo - hi)
    t = 0.0
    while t < 3.45:
        rate = 70.0 if 0.3 < t < 2.6 else 35.0
        t += rng.expovariate(rate)
        start = int(t * RATE)
        length = int(rng.uniform(0.012, 0.035) * RATE)
        decay = rng.uniform(0.003, 0.008) * RATE
        amp = rng.uniform(0.25, 0.8)
        colour = rng.uniform(0.25, 0.7)
        lo = hi = 0.0
        for j in range(length):
            k = start + j
            if k >= n:
                break
            x = rng.uniform(-1.0, 1.0)
            lo += colour * (x - lo)
            hi += 0.08 * (lo - hi)
            out[k] += amp * math.exp(-j / decay) * (lo - hi)
    fade_in, fade_out = int(0.35 * RATE), int(1.2 * RATE)
    for i in range(n):
        g = 1.0
        if i < fade_in:
            g = i / fade_in
        if i > n - fade_out:
            g = min(g, (n - i) / fade_out) ** 1.5
        out[i] *= g
    # A soft limiter so that the loudest claps do not make the crowd too faint.
    out = normalise(out, 1.0)
    out = [math.tanh(2.5 * s) for s in out]
    return normalise(out, 0.5)


# --------------------------------------------------------------------------
# Files

def match_day_lines(label, fixtures):
    places = [club for pair in fixtures for club in pair]
    lines = [label]
    for i, club in enumerate(places):
        lines += [club, num(0)]
        if i < 9:
            lines.append(num(0))
    for club in places:
        lines.append(club)
        lines += [num(0)] * 8
    return lines


def clean_output():
    os.makedirs(OUT, exist_ok=True)
    # The directory is shipped as is: nothing left over from an earlier run
    # or a test session may stay in it.
    for name in os.listdir(OUT):
        path = os.path.join(OUT, name)
        if os.path.isfile(path):
            os.remove(path)


def main():
    clean_output()

    write_records("VERSION", [EDITION])
    write_records("SAISON", [SEASON_LABEL])
    write_records("EQUIPES", CLUBS)

    players, coaches = build_people()
    write_records("JOUEURS", players)
    write_records("ENTRAINE", coaches)
    write_records("SYMBOLES", [NICKNAMES[c] for c in CLUBS])
    write_records("STADES", [STADIUMS[c] for c in CLUBS])
    write_records("SIEGES", ["?"] * 18)
    write_records("TELEPHON", ["?"] * 18)
    write_records("FAXS", ["?"] * 18)
    write_records("DATES", [FOUNDED[c] for c in CLUBS])

    days = build_calendar()
    dates = [datetime.date(*d) for d in MATCH_DAYS]
    for n, (day, d) in enumerate(zip(days, dates), start=1):
        write_records("JOUR%d" % n, match_day_lines(date_label(d), day))
    write_records("JOURINIT", match_day_lines(date_label(dates[0]), days[0]))

    classe = [num(0)]
    for club in (c for pair in days[0] for c in pair):
        classe.append(club)
        classe += ["0"] * 8
    write_records("CLASSE", classe)

    for name in ("ACTUEL", "REPORT", "AVANCE", "RETOUR", "SUITE", "CLASREP"):
        write_records(name, [num(0)])
    write_records("ENCOUR", [num(0)] * 9)
    write_records("BUTWAV", [num(1)])

    write_records("C1", ["MONACO", "PARIS"])
    write_records("C2", [num(1), "NICE"])
    write_records("C3", [num(4), "STRASBOURG", "BORDEAUX", "METZ", "AUXERRE"])
    write_records("TOTO", [num(4), "LYON", num(0), "BASTIA", num(0),
                           "MONTPELLIER", num(0), "GUINGAMP", num(0)])
    write_records("COUPEFRA", ["NICE"])
    write_records("COUPELIG", ["STRASBOURG"])

    scores, ranking, rows = build_archive()
    sco = ARCHIVE_CLUBS[:]
    for h in ARCHIVE_CLUBS:
        for a in ARCHIVE_CLUBS:
            sco.append("X" if h == a else "%d - %d" % scores[(h, a)])
    write_records("SCO96-97", sco)
    cla = [num(38)]
    for club in ranking:
        cla.append(club)
        cla += [num(v) for v in rows[club]]
    write_records("CLA96-97", cla)

    write_wave("CLICK.wav", click_sound())
    write_wave("BUT.wav", goal_sound())
    write_wave("APPLAUDI.wav", applause_sound())

    check()


# --------------------------------------------------------------------------
# Checks, made on the files as written

def check():
    for name in os.listdir(OUT):
        if not name.endswith(".wav"):
            read_records(name)  # CR LF everywhere, cp1252 decodable

    assert read_records("VERSION") == [EDITION]
    assert read_records("SAISON")[0].endswith("98")
    assert read_records("EQUIPES") == CLUBS

    players = read_records("JOUEURS")
    assert len(players) == 540
    named = [p for p in players if p != "?"]
    assert len(named) == len(set(named))
    for i in range(18):
        squad = players[i * 30:(i + 1) * 30]
        count = sum(1 for p in squad if p != "?")
        assert 16 <= count <= 22
        assert all(p == "?" for p in squad[count:])
    coaches = read_records("ENTRAINE")
    assert len(coaches) == 18 and len(set(coaches)) == 18
    assert not set(coaches) & set(named)
    for p in named + coaches:
        assert valid_person_name(p), p
    for name in ("SYMBOLES", "STADES", "SIEGES", "TELEPHON", "FAXS", "DATES"):
        values = read_records(name)
        assert len(values) == 18, name
        for v in values:
            assert v.strip() and v == v.rstrip() and "," not in v, (name, v)
    assert all(not v[0].isdigit() for v in read_records("SYMBOLES"))
    assert all(len(v) == 4 and 1800 <= int(v) <= 1998 for v in read_records("DATES"))

    days, labels = [], []
    for n in range(1, 35):
        lines = read_records("JOUR%d" % n)
        assert len(lines) == 208, n
        labels.append(lines[0])
        places, k = [], 1
        for i in range(18):
            places.append(lines[k])
            assert lines[k + 1] == " 0 "
            k += 2
            if i < 9:
                assert lines[k] == " 0 "
                k += 1
        for i in range(18):
            assert lines[k] == places[i]
            assert lines[k + 1:k + 9] == [" 0 "] * 8
            k += 9
        assert sorted(places) == sorted(CLUBS), n
        days.append([(places[2 * i], places[2 * i + 1]) for i in range(9)])
    with open(os.path.join(OUT, "JOUR1"), "rb") as a, open(os.path.join(OUT, "JOURINIT"), "rb") as b:
        assert a.read() == b.read()

    pairs = [p for day in days for p in day]
    assert len(pairs) == 306 and len(set(pairs)) == 306
    assert all(h != a for h, a in pairs)
    for n in range(17):
        assert days[n + 17] == [(a, h) for h, a in days[n]]
    longest = max(longest_venue_run(days, c) for c in CLUBS)
    assert longest <= 2, longest

    dates = [parse_label(lab) for lab in labels]
    assert all(date_label(d) == lab for d, lab in zip(dates, labels))
    assert all(date_allowed(d) for d in dates)
    assert all((b - a).days >= 3 for a, b in zip(dates, dates[1:]))

    classe = read_records("CLASSE")
    assert len(classe) == 163 and read_number(classe[0]) == 0
    assert classe[1::9] == [c for pair in days[0] for c in pair]

    sco = read_records("SCO96-97")
    assert len(sco) == 420 and sco[:20] == ARCHIVE_CLUBS
    scores = {}
    for r, h in enumerate(ARCHIVE_CLUBS):
        for x, a in enumerate(ARCHIVE_CLUBS):
            cell = sco[20 + 20 * r + x]
            if h == a:
                assert cell == "X"
            else:
                hg, sep, ag = cell[0], cell[1:4], cell[4:]
                assert sep == " - " and hg in "012345" and ag in "012345" and len(ag) == 1, cell
                scores[(h, a)] = (int(hg), int(ag))
    ranking, rows, distinct = table_from_scores(scores, ARCHIVE_CLUBS)
    assert distinct
    cla = read_records("CLA96-97")
    assert len(cla) == 181 and cla[0] == " 38 "
    for k, club in enumerate(ranking):
        block = cla[1 + 9 * k:10 + 9 * k]
        assert block[0] == club
        assert block[1:] == [num(v) for v in rows[club]], club
        assert rows[club][1] == 38

    for name, seconds in (("CLICK.wav", 0.06), ("BUT.wav", 1.5), ("APPLAUDI.wav", 3.5)):
        with wave.open(os.path.join(OUT, name), "rb") as w:
            assert w.getnchannels() == 1 and w.getsampwidth() == 2 and w.getframerate() == RATE
            assert abs(w.getnframes() / RATE - seconds) < 0.01

    print("season/: %d files, calendar %s .. %s, %d players, 1996-97 champion %s (%d pts)"
          % (len(os.listdir(OUT)), labels[0], labels[-1], len(named), ranking[0], rows[ranking[0]][0]))


if __name__ == "__main__":
    main()
