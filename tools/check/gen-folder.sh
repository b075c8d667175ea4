#!/usr/bin/env bash
# gen-folder.sh <records> <folder> [seed]: makes a data folder of generated, sound puzzles for
# timing kiepura-check on a large collection: 100 topics sharing the records, a few bonus
# puzzles, a rules text and an allow-list of every generated word (so spelling asks Voikko
# nothing). The words are made of Finnish-like syllables; the same seed gives the same folder.
set -euo pipefail
records=${1:?records}
folder=${2:?folder}
seed=${3:-1}
mkdir -p "$folder/Tehtavat"
awk -v records="$records" -v folder="$folder" -v seed="$seed" '
function word(   n, w, i) {
  n = 2 + int(rand() * 4)
  w = ""
  for (i = 0; i < n; i++) w = w syl[1 + int(rand() * nsyl)]
  return w
}
function centre(t,   pad, before) {
  pad = 13 - length(t); before = int((pad + 1) / 2)
  return substr(u, 1, before) t substr(u, 1, pad - before)
}
BEGIN {
  srand(seed)
  nsyl = split("KA LA MI TU RO SE NI VA PO HE LU JA KI MO RA SU TE PI NO KO LE VI HA MU", syl, " ")
  u = "_____________"
  nvocab = 20000
  for (v = 1; v <= nvocab; v++) { vocab[v] = word(); printf "%s\r\n", vocab[v] > (folder "/sallitut.txt") }
  printf "SANA\r\n" > (folder "/sallitut.txt")
  topics = 100
  for (t = 1; t <= topics; t++) { printf "Aihe%03d\r\n", t > (folder "/Aiheet.txt"); printf "Aihe%03d\r\n", t > (folder "/sallitut.txt") }
  for (r = 0; r < records; r++) {
    k = 2 + int(rand() * 2); board = centre(""); answer = ""
    for (i = 1; i <= k; i++) {
      w = vocab[1 + int(rand() * nvocab)]
      board = board centre(w); answer = answer (i > 1 ? "_" : "") w
    }
    for (; i <= 3; i++) board = board centre("")
    printf "%s%s\r\n", board, answer > sprintf("%s/Tehtavat/Aihe%03d.txt", folder, 1 + r % topics)
  }
  for (b = 0; b < 10; b++) {
    w = vocab[1 + int(rand() * nvocab)]
    printf "%s%s%s_%s%sBCA%s\r\n", centre(""), centre(w), centre("") centre(""), "SANA", substr(u, 1, 13), w > (folder "/Tehtavat/bonus.txt")
  }
  printf "Pelin saannot\r\n" > (folder "/s\303\244\303\244nn\303\266t.txt")
}'
