#pragma once
#include "view/FixedDialog.h"
#include <QLabel>

namespace kp {

// "Tietoja Kiepurasta": the logo, a few words from the maker and the version.
class TForm5 final : public FixedDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Label2_ = nullptr;
};

} // namespace kp
