#!/usr/bin/env python3
"""Measure a puzzle library: one-word answers and mean letters per topic, and how many letters
each bonus puzzle leaves hidden after its three given letters.

  measure.py DATA_FOLDER [--bonus-list]
"""
import os
import sys

LETTERS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ")


def records(path):
    with open(path, encoding="cp1252", newline="") as f:
        return [line for line in f.read().splitlines() if line]


def letters(answer):
    return sum(1 for c in answer if c in LETTERS)


def hidden(record):
    given = set(record[70:73])
    return len({c for c in record[73:] if c in LETTERS} - given)


def main():
    data = sys.argv[1]
    with open(os.path.join(data, "Aiheet.txt"), encoding="cp1252", newline="") as f:
        topics = [t for t in f.read().splitlines() if t]
    total = single = total_letters = 0
    print(f"{'aihe':18} {'tehtäviä':>8} {'yksi sana':>10} {'kirjaimia':>10}")
    for topic in topics:
        answers = [r[52:] for r in records(os.path.join(data, "Tehtavat", topic + ".txt"))]
        ones = sum(1 for a in answers if "_" not in a)
        mean = sum(letters(a) for a in answers) / len(answers)
        print(f"{topic:18} {len(answers):8} {100 * ones / len(answers):9.1f}% {mean:10.1f}")
        total += len(answers)
        single += ones
        total_letters += sum(letters(a) for a in answers)
    print(f"{'yhteensä':18} {total:8} {100 * single / total:9.1f}% {total_letters / total:10.1f}")
    print(f"aiheita {len(topics)}")
    bonus = records(os.path.join(data, "Tehtavat", "bonus.txt"))
    fewest = min(hidden(r) for r in bonus)
    mean_bonus = sum(letters(r[73:]) for r in bonus) / len(bonus)
    print(f"bonustehtäviä {len(bonus)}, vastauksessa keskimäärin {mean_bonus:.1f} kirjainta, "
          f"lyhin {min(letters(r[73:]) for r in bonus)}")
    print(f"vähiten piilossa olevia eri kirjaimia bonustehtävässä: {fewest}; "
          f"alle 3: {sum(1 for r in bonus if hidden(r) < 3)}")
    if "--bonus-list" in sys.argv:
        for r in bonus:
            if hidden(r) < 3:
                print(f"  {hidden(r)} {r[70:73]} {r[73:]}")


if __name__ == "__main__":
    main()
