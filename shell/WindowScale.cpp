/*
 * Computes window scales in steps of Step. fitted grows from 1.0 while the scaled window plus its
 * frame still fits. chosen and offered build on it for the "Koko" setting, and caption describes
 * one step.
 */
#include "shell/WindowScale.h"
#include <algorithm>
#include <cmath>

namespace kp {

double WindowScale::fitted(QSize available, QSize window, QSize frame)
{
    auto fits = [&](double scale) {
        return std::ceil(window.width() * scale) + frame.width() <= available.width() &&
               std::ceil(window.height() * scale) + frame.height() <= available.height();
    };
    double scale = 1.0;
    // For example, with 1920×1040 free, the 573×421 window and a 16×48 frame, 2.25 needs 948+48 =
    // 996 rows and fits, but 2.5 needs 1053+48 = 1101, so the result is 2.25.
    while (fits(scale + Step))
        scale += Step;
    return scale;
}

double WindowScale::chosen(int size, QSize available)
{
    return size > 0 ? size / 100.0 : fitted(available);
}

std::vector<int> WindowScale::offered(QSize available, int chosenSize)
{
    const int step = int(Step * 100);
    // A larger earlier choice extends the list: fitted 1.5 with chosenSize 200 gives 100, 125,
    // 150, 175 and 200.
    const int largest = std::max(int(std::lround(fitted(available) * 100)), chosenSize);
    std::vector<int> steps;
    for (int percent = 100; percent <= largest; percent += step)
        steps.push_back(percent);
    return steps;
}

QString WindowScale::caption(int percent, bool fitted)
{
    const auto pixels = [percent](int logical) { return int(std::ceil(logical * percent / 100.0)); };
    const QString size = QStringLiteral("%1 % (%2 × %3)").arg(percent).arg(pixels(MainWindow.width())).arg(pixels(MainWindow.height()));
    return fitted ? size + QStringLiteral(" – suurin, joka mahtuu") : size;
}

} // namespace kp
