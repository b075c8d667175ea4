#include "shell/WindowScale.h"
#include <cmath>

namespace kp {

double WindowScale::fitted(QSize available, QSize window, QSize frame)
{
    auto fits = [&](double scale) {
        return std::ceil(window.width() * scale) + frame.width() <= available.width() &&
               std::ceil(window.height() * scale) + frame.height() <= available.height();
    };
    double scale = 1.0;
    while (fits(scale + Step))
        scale += Step;
    return scale;
}

double WindowScale::chosen(int size, QSize available)
{
    return size > 0 ? size / 100.0 : fitted(available);
}

} // namespace kp
