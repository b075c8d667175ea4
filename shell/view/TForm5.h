#pragma once
#include "view/FixedDialog.h"
#include <QLabel>
#include <QList>
#include <utility>
#include <functional>

namespace kp {

class ClickLabel;

// "Tietoja Kiepurasta": the logo, a few words from the maker and the version. The logo opens the
// maker's page, each credit line its contributor's page, through `open`.
class TForm5 final : public FixedDialog {
    Q_OBJECT
public:
    TForm5(QWidget* parent, std::function<void(const QString&)> open);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void link(ClickLabel* label, const QString& page);

    std::function<void(const QString&)> open_;
    QList<std::pair<ClickLabel*, QString>> links_; // each link and the page it opens
    QLabel* Label2_ = nullptr;
};

} // namespace kp
