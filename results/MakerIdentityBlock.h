#pragma once
// The maker's logo and identity block of the report pages. The texts are settings of the
// installation (core/Installation.h); the logo is the program's own picture.
//
//   auto* maker = new MakerIdentityBlock(MakerIdentityBlock::ProductsLine::Shown, this);
//
// The block holds the logo `myLogo` beside the labels `title` (name), `Label6` (slogan),
// `Products` (the pneumatic products line, only where the page shows it), `Address` (postal
// address and telephone) and `Internet` (e-mail and web address).

#include <QWidget>

class QLabel;

namespace veldrin {

/// The maker's logo picture as a label named myLogo, for a window that shows the logo alone.
QLabel* NewMakerLogo(QWidget* parent);

class MakerIdentityBlock final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MakerIdentityBlock)
public:
    enum class ProductsLine { Shown, Omitted };

    explicit MakerIdentityBlock(ProductsLine products, QWidget* parent = nullptr);
    ~MakerIdentityBlock() override;
};

}  // namespace veldrin
