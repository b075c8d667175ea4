#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace kp::check {

class Morphology;

// A topic reads like a template when more than three of its answers share one frame.
constexpr int FrameAnswersMax = 3;

// The frames an answer is built on: a statement "X ON Y" (ON, OVAT, OLI or OLIVAT between two
// words), a date "… VUONNA NNNN", a list "X JA Y" (JA between two words and no verb: SUOLA JA
// PIPPURI, PUOLUKKA, MUSTIKKA JA KARPALO; without a morphology every such JA), and with a
// morphology each verb in its slot ("X VIRTAA Y": "virrata" 2. sanana). Each frame once.
QStringList framesOf(const QString& answer, Morphology* morphology);

struct FrameRun {
    QString frame;
    QList<qsizetype> answers; // indexes of the answers that share it, in order
};

// The frames that more than FrameAnswersMax of the answers of one topic share, in the order in
// which each went over the limit.
QList<FrameRun> frameRuns(const QList<QString>& answers, Morphology* morphology);

// One-word answers are spread through a topic: more than three in a row read like a quota.
constexpr int OneWordRunMax = 3;

// The runs of more than OneWordRunMax one-word answers that follow each other, each as the
// indexes of its answers.
QList<QList<qsizetype>> oneWordRuns(const QList<QString>& answers);

} // namespace kp::check
