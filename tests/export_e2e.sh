#!/usr/bin/env bash
# The real binary's export for other programs: a video file written here byte by byte in code
# page 437 (Python's own codec, not the program's) is exported as CSV and as JSON, and Python's
# csv and json modules must read back every field of every entry in use, accents included. The
# CSV imported into a new video file must give a sound file that exports the same entries, that
# the same CSV imported again with --new-only leaves byte for byte as it is, and in which find
# finds by words; a damaged record is told on standard error and the status says so.
source "$(dirname "$0")/lib.sh"
# No screen here: a failure says what went wrong and nothing more.
e2e_screen() { :; }

bin=$(realpath -- "$1")
cd "$E2E_WORK"

python3 - <<'PY'
import struct

LENGTHS = [61, 37, 4, 20, 1, 20, 20, 1, 1, 1, 3, 1, 8, 5] + [66] * 9 + [1]

def record(status, fields):
    out = (status + "0" * 60).encode("ascii")
    for length, value in zip(LENGTHS[1:], fields):
        out += value.encode("cp437").ljust(length, b" ")
    assert len(out) == 778
    return out

def entry(title="", year="", director="", category="", male="", female="", awards="",
          rated="", stars="", minutes="", video="", seen="", ident="", lines=(), hot="N"):
    description = list(lines) + [""] * (9 - len(lines))
    return [title, year, director, category, male, female, awards, rated, stars, minutes,
            video, seen, ident] + description + [hot]

entries = [
    ("1", entry("Amélie", "2001", "Jeunet, Jean-Pierre", "2", "Kassovitz, Mathieu",
                "Tautou, Audrey", "2", "4", "5", "122", "Y", "10/05/01", "F-001",
                ["Paris, Montmartre: a café «Les Deux Moulins»", "", "Price: £5 ½"], "Y")),
    ("0", entry("Gone With It", "1939")),
    ("1", entry("Das Boot", "1981", "Petersen, Wolfgang", "9", "Prochnow, Jürgen",
                "Grönemeyer, Herbert", "", "4", "4", "149", "N", "12/31/89", "",
                ["", "U-96, La Rochelle"])),
    ("1", entry("Zelig")),
]
with open("FILMS.V", "wb") as f:
    for status, fields in entries:
        f.write(record(status, fields))
with open("FILMS.VNA", "wb") as f:
    f.write(b"FILMS\r\n" + b" 1\r\n" * 6 + b"\r\n" * 4 + b"\x1a")
pointers = bytearray(5772)
struct.pack_into("<hh", pointers, 5768, 3, 4)
open("FILMS.VPO", "wb").write(pointers)
open("FILMS.VAV", "wb").write(struct.pack("<hh", 2, 2) + bytes(196))
PY

"$bin" export --csv FILMS -o films.csv 2>err.txt || e2e_fail "export --csv ended with $?: $(cat err.txt)"
[ ! -s err.txt ] || e2e_fail "export --csv told: $(cat err.txt)"
"$bin" export --json films.v >films.json 2>err.txt || e2e_fail "export --json ended with $?"
[ ! -s err.txt ] || e2e_fail "export --json told: $(cat err.txt)"

python3 - <<'PY' || e2e_fail "the exports do not give back the fixture"
import csv, json

want = [
    {"Entry Number": 1, "Title": "Amélie", "Year": "2001", "Director": "Jeunet, Jean-Pierre",
     "Category": "Comedy", "Male Lead": "Kassovitz, Mathieu", "Female Lead": "Tautou, Audrey",
     "Awards": "Nomination", "Rated": "R", "Star Rating": "5", "Minutes": "122", "Video": True,
     "Last Seen": "2001-10-05", "ID": "F-001",
     "Description": "Paris, Montmartre: a café «Les Deux Moulins»\n\nPrice: £5 ½",
     "Hot List": True},
    {"Entry Number": 3, "Title": "Das Boot", "Year": "1981", "Director": "Petersen, Wolfgang",
     "Category": "Suspense", "Male Lead": "Prochnow, Jürgen", "Female Lead": "Grönemeyer, Herbert",
     "Awards": "", "Rated": "R", "Star Rating": "4", "Minutes": "149", "Video": False,
     "Last Seen": "1989-12-31", "ID": "", "Description": "\nU-96, La Rochelle",
     "Hot List": False},
    {"Entry Number": 4, "Title": "Zelig", "Year": "", "Director": "", "Category": "",
     "Male Lead": "", "Female Lead": "", "Awards": "", "Rated": "", "Star Rating": "",
     "Minutes": "", "Video": None, "Last Seen": "", "ID": "", "Description": "",
     "Hot List": False},
]
columns = list(want[0].keys())

got = json.load(open("films.json", encoding="utf-8"))
assert got == want, got
for entry in got:
    assert list(entry.keys()) == columns, list(entry.keys())

def as_csv(value):
    if value is True: return "true"
    if value is False: return "false"
    if value is None: return ""
    return str(value)

with open("films.csv", newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f, strict=True))
assert rows[0] == columns, rows[0]
assert rows[1:] == [[as_csv(e[c]) for c in columns] for e in want], rows[1:]
assert open("films.csv", "rb").read().count(b"\r\n") == 4   # one line end per record
PY

# The CSV into a new video file, and out of it again: the same entries, numbered afresh.
out=$("$bin" import --csv films.csv copy 2>err.txt) || e2e_fail "import ended with $?: $(cat err.txt)"
[ "$out" = "3 entries imported into copy" ] || e2e_fail "import said: $out"
[ ! -s err.txt ] || e2e_fail "import told: $(cat err.txt)"
"$bin" check copy >check.txt || e2e_fail "the imported file has faults: $(cat check.txt)"
"$bin" export --csv COPY -o copy.csv || e2e_fail "export of the copy ended with $?"
python3 - <<'PY' || e2e_fail "the copy does not hold the same entries"
import csv
def rows(name):
    with open(name, newline="", encoding="utf-8") as f:
        return [row[1:] for row in csv.reader(f)]
assert rows("films.csv") == rows("copy.csv")
PY

# The same CSV again with --new-only adds nothing and changes no byte; find looks in the copy,
# which it only reads.
sums=$(sha256sum COPY.*)
out=$("$bin" import --new-only --csv films.csv copy 2>err.txt) || e2e_fail "import --new-only ended with $?"
[ "$out" = "0 entries imported into copy, 3 rows already there" ] ||
  e2e_fail "import --new-only said: $out"
[ "$(sha256sum COPY.*)" = "$sums" ] || e2e_fail "import --new-only changed the files"
out=$("$bin" find copy "mont" "caf" 2>err.txt) || e2e_fail "find ended with $?: $(cat err.txt)"
[ "$out" = "Amélie                                2001 Comedy       R    *****" ] ||
  e2e_fail "find printed: $out"
status=0
"$bin" find copy welles >out.txt 2>err.txt || status=$?
[ "$status" = 1 ] && [ ! -s out.txt ] || e2e_fail "find of nothing ended with $status: $(cat out.txt)"
[ "$(sha256sum COPY.*)" = "$sums" ] || e2e_fail "find changed the files"

# A damaged record: left out, told, and status 1; the other entries still go out.
printf 'X' | dd of=FILMS.V bs=1 seek=$((2 * 778)) conv=notrunc status=none
status=0
"$bin" export --json FILMS >damaged.json 2>err.txt || status=$?
[ "$status" = 1 ] || e2e_fail "export of a damaged file ended with $status"
[ "$(cat err.txt)" = "zornix: record 3 is damaged: it does not start with a status digit" ] ||
  e2e_fail "export of a damaged file told: $(cat err.txt)"
python3 -c 'import json; assert [e["Entry Number"] for e in json.load(open("damaged.json"))] == [1, 4]' ||
  e2e_fail "the damaged export holds: $(cat damaged.json)"
