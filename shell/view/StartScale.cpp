#include "shell/view/StartScale.h"
#include "shell/ComfortSettings.h"
#include "shell/WindowScale.h"
#include <QGuiApplication>
#include <QScreen>
#include <utility>
#include <vector>

namespace kp {

namespace {
constexpr char ScaleVariable[] = "QT_SCALE_FACTOR";
bool scaleSetHere = false;
double scaleInEffect = 0; // 0 until the start has chosen one

// The primary screen's free area (without panels and docks) in the window system's own pixels.
// The probe gets copies of the arguments, as an application object takes its options out of them.
QSize availableArea(int argc, char* argv[])
{
    std::vector<QByteArray> copies(argv, argv + argc);
    std::vector<char*> args;
    for (QByteArray& a : copies)
        args.push_back(a.data());
    args.push_back(nullptr);
    int count = argc;
    const QGuiApplication probe(count, args.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

double scaleFromEnvironment()
{
    bool ok = false;
    const double given = qEnvironmentVariable(ScaleVariable).toDouble(&ok);
    return ok && given > 0 ? given : 1.0;
}
} // namespace

double setScaleBeforeStart(int argc, char* argv[], const QString& settingsFile)
{
    if (qEnvironmentVariableIsSet(ScaleVariable))
        return scaleInEffect = scaleFromEnvironment();
    const int size = readComfort(settingsFile).size;
    const double scale = WindowScale::chosen(size, size > 0 ? QSize() : availableArea(argc, argv));
    if (scale != 1.0)
        scaleSetHere = qputenv(ScaleVariable, QByteArray::number(scale));
    return scaleInEffect = scale;
}

QSize unscaledAvailableArea(const QScreen& screen)
{
    const double scale = scaleInEffect > 0 ? scaleInEffect : scaleFromEnvironment();
    return (QSizeF(screen.availableGeometry().size()) * scale).toSize();
}

void forgetScaleAfterStart()
{
    if (std::exchange(scaleSetHere, false))
        qunsetenv(ScaleVariable);
}

} // namespace kp
