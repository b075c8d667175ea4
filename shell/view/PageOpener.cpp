/*
 * Resolves a page against the current folder into a file URL, opens it through the caller's
 * opener, and reports a missing file before the opener is ever tried.
 */
#include "shell/view/PageOpener.h"
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kp {

QUrl pageAddress(const QString& page)
{
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(page));
}

QString openPage(const QString& page, const std::function<bool(const QUrl&)>& opener)
{
    if (!QFileInfo(page).isFile())
        return u"Sivua \"%1\" ei voitu avata: tiedostoa ei ole."_s.arg(page);
    if (!opener(pageAddress(page)))
        return u"Sivua \"%1\" ei voitu avata: työpöydällä ei ole ohjelmaa, joka näyttäisi sen."_s.arg(page);
    return {};
}

} // namespace kp
