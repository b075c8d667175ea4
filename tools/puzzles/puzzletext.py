#!/usr/bin/env python3
"""Write puzzles as plain text and turn them into the game's records, and back.

  puzzletext.py dump FILE            print the records of FILE as plain UTF-8 text
  puzzletext.py build FILE < TEXT    replace FILE by the records of TEXT (Windows-1252, CR LF)
  puzzletext.py build --bonus FILE < TEXT

A regular puzzle is its answer, as the player reads it:  JOULUPUKKI TULEE SAVUPIIPUSTA
A bonus puzzle adds its topic and given letters:         MARJA ; KLO ; HILLA
" | " between words starts a new board row; without it the rows are laid out by themselves
(fewest rows, then the most even ones). A word longer than 13 letters is cut at a joint of the
compound that Voikko finds (libvoikko), or where the row is full; "|" inside it chooses the cut:
ITSENÄISYYS|PÄIVÄ. Empty lines and lines starting with "#" are skipped.
Rows are centred as the puzzle editor centres them: one row stands on row 2 of the board, two
on rows 2-3, three on rows 1-3, four fill the board.
"""
import ctypes
import sys

COLUMNS, ROWS = 13, 4
PLACES = {1: [1], 2: [1, 2], 3: [0, 1, 2], 4: [0, 1, 2, 3]}


def centre(row):
    n = len(row)
    return "_" * ((COLUMNS - n + 1) // 2) + row + "_" * ((COLUMNS - n) // 2)


_voikko = None


def joints(word):
    """Positions where Voikko sees the parts of a compound word meet; empty without Voikko."""
    global _voikko
    if _voikko is None:
        try:
            lib = ctypes.CDLL("libvoikko.so.1")
            lib.voikkoInit.restype = ctypes.c_void_p
            lib.voikkoInit.argtypes = [ctypes.POINTER(ctypes.c_char_p), ctypes.c_char_p, ctypes.c_char_p]
            lib.voikkoAnalyzeWordCstr.restype = ctypes.POINTER(ctypes.c_void_p)
            lib.voikkoAnalyzeWordCstr.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
            lib.voikko_mor_analysis_value_cstr.restype = ctypes.c_char_p
            lib.voikko_mor_analysis_value_cstr.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
            error = ctypes.c_char_p()
            handle = lib.voikkoInit(ctypes.byref(error), b"fi", None)
            _voikko = (lib, handle) if handle else False
        except OSError:
            _voikko = False
    if not _voikko:
        return []
    lib, handle = _voikko
    analyses = lib.voikkoAnalyzeWordCstr(handle, word.lower().encode("utf-8"))
    if not analyses or not analyses[0]:
        return []
    structure = lib.voikko_mor_analysis_value_cstr(analyses[0], b"STRUCTURE")
    if not structure:
        return []
    cuts, letters = [], 0
    for mark in structure.decode("utf-8"):
        if mark == "=" and letters > 0:
            cuts.append(letters)
        elif mark != "=":
            letters += 1
    return cuts if letters == len(word) else []


def cut(word):
    """A word longer than a row in pieces of at most 13: fewest pieces, cut at joints if it can."""
    candidates = [c for c in joints(word) if 0 < c < len(word)]
    best = None
    def search(start, pieces):
        nonlocal best
        if len(word) - start <= COLUMNS:
            found = pieces + [word[start:]]
            key = (len(found), max(len(p) for p in found))
            if best is None or key < best[0]:
                best = (key, found)
            return
        for c in candidates:
            if start < c <= start + COLUMNS:
                search(c, pieces + [word[start:c]])
    search(0, [])
    if best:
        return best[1]
    return [word[i:i + COLUMNS] for i in range(0, len(word), COLUMNS)]


def tokens(answer):
    """Words of the answer as (piece, must_break_after, starts_word, explicit_break_after)."""
    out = []
    for group_index, group in enumerate(answer.split(" | ")):
        for word in group.split():
            pieces = word.split("|")
            if len(word) > COLUMNS and len(pieces) == 1:
                pieces = cut(word)
            if len(pieces) > 1 and len(word.replace("|", "")) <= COLUMNS:
                raise ValueError(f'sana "{word}" mahtuu riville: sitä ei katkaista')
            for i, piece in enumerate(pieces):
                if len(piece) > COLUMNS:
                    raise ValueError(f'osa "{piece}" on yli {COLUMNS} merkkiä')
                out.append([piece, i < len(pieces) - 1, i == 0, False])
        if out:
            out[-1][3] = True
    if out:
        out[-1][3] = False
    return out


def layout(answer):
    """The board rows of an answer, fewest rows first, then the most even."""
    toks = tokens(answer)
    explicit = " | " in answer
    best = None

    def rows_from(i, rows, current):
        nonlocal best
        if i == len(toks):
            rows = rows + [current]
            if len(rows) <= ROWS:
                lengths = [len(r) for r in rows]
                key = (len(rows), max(lengths), -min(lengths))
                if best is None or key < best[0]:
                    best = (key, rows)
            return
        piece, must_break, starts_word, hard = toks[i]
        joined = piece if not current else current + ("_" if starts_word else "") + piece
        if current and not starts_word:
            joined = None  # a piece of a cut word always begins its row
        if joined is not None and len(joined) <= COLUMNS:
            forced = must_break or (explicit and hard)
            if forced or i == len(toks) - 1:
                if i == len(toks) - 1:
                    rows_from(i + 1, rows, joined)
                else:
                    rows_from(i + 1, rows + [joined], "")
            else:
                rows_from(i + 1, rows, joined)
                if not explicit:
                    rows_from(i + 1, rows + [joined], "")
        if not current:
            return

    rows_from(0, [], "")
    if best is None:
        raise ValueError("vastaus ei mahdu neljälle riville")
    return best[1]


def board(rows):
    cells = ["_" * COLUMNS] * ROWS
    for place, row in zip(PLACES[len(rows)], rows):
        cells[place] = centre(row)
    return "".join(cells)


def record(answer):
    rows = layout(answer)
    plain = answer.replace(" | ", " ").replace("|", "")
    if len(plain) > 52:
        raise ValueError("vastaus on yli 52 merkkiä")
    return board(rows) + plain.replace(" ", "_")


def bonus_record(line):
    topic, letters, answer = [part.strip() for part in line.split(";")]
    if len(topic) > 16 or len(letters) != 3:
        raise ValueError("aihe on yli 16 merkkiä tai annettuja kirjaimia ei ole kolme")
    regular = record(answer)
    head = regular[:52] + "_" + topic
    return head + "_" * (70 - len(head)) + letters + regular[52:]


def rows_of(board_text):
    rows = [board_text[i * COLUMNS:(i + 1) * COLUMNS].strip("_") for i in range(ROWS)]
    return [r for r in rows if r]


def answer_text(rows, answer):
    """The plain answer, with row marks only where the layout is not the automatic one."""
    words = answer.replace("_", " ")
    marked, pos = [], 0
    for r in rows:
        marked.append(r.replace("_", " "))
    joined = ""
    for i, row in enumerate(marked):
        if i == 0:
            joined = row
            continue
        # Did the row end cut a word? The answer tells: no space at that point.
        flat = joined.replace(" | ", " ").replace("|", "")
        cut = not words[len(flat):].startswith(" ")
        joined += ("|" if cut else " | ") + row
    try:
        auto = record(joined.replace(" | ", " "))
        if auto[:52] == board(rows):
            return joined.replace(" | ", " ")
    except ValueError:
        pass
    return joined


def dump(path, bonus):
    with open(path, encoding="cp1252", newline="") as f:
        lines = f.read().splitlines()
    for line in lines:
        b = line[:52]
        if bonus:
            topic = line[53:70].split("_")[0]
            print(f"{topic} ; {line[70:73]} ; {answer_text(rows_of(b), line[73:])}")
        else:
            print(answer_text(rows_of(b), line[52:]))


def build(path, bonus):
    records, errors = [], 0
    for number, line in enumerate(sys.stdin.read().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        try:
            records.append(bonus_record(line) if bonus else record(line))
        except ValueError as e:
            errors += 1
            print(f"rivi {number}: {e}: {line}", file=sys.stderr)
    if errors:
        sys.exit(1)
    with open(path, "w", encoding="cp1252", newline="") as f:
        f.write("".join(r + "\r\n" for r in records))


def main():
    args = sys.argv[1:]
    bonus = "--bonus" in args
    args = [a for a in args if a != "--bonus"]
    if len(args) != 2 or args[0] not in ("dump", "build"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    path = args[1]
    bonus = bonus or path.endswith("bonus.txt")
    (dump if args[0] == "dump" else build)(path, bonus)


if __name__ == "__main__":
    main()
