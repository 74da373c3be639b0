#pragma once
// What the two carrier-distance dialogs share (PnAuCarrier for the auxiliary carrier, pnTwoDual
// for the auxiliary dual 180 carriers): the choice between each actuator's catalogue minimum
// distance between the carriers and one distance the user defines for all, and the Done button.
// Every change is written into AppData at once; there is no Cancel, and closing the dialog any
// way writes nothing more.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace veldrin {

class NumberField;

class CarrierDistanceDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CarrierDistanceDialog)
public:
    ~CarrierDistanceDialog() override;

protected:
    /// How one dialog differs: its caption, the unit caption it was designed with, the smallest
    /// distance its field takes, and whether choosing the defined distance moves the focus into
    /// the field.
    struct Design {
        QString Caption;
        QString DesignedUnit;
        double MinimumDistance = 0;
        bool FocusOnDefine = false;
    };

    /// `useDefault` and `distance` are the AppData fields the dialog edits (current length
    /// unit, never converted).
    CarrierDistanceDialog(const Design& design, bool& useDefault, float& distance, QWidget* parent);

    /// The load, run once the dialog's own controls exist: places the dialog and, with
    /// DialogLoading set, puts the unit caption, the stored distance, the stored choice and then
    /// the dialog's own choices into the controls.
    void Form_Load();
    /// Puts the dialog's own stored choices into its controls; the distance dialogs with nothing
    /// more keep this one.
    virtual void ShowOwnChoices() {}
    /// Adds a frame of the dialog's own below the distance frame.
    void AddSection(QWidget* section);

    /// True while Form_Load puts the stored values into the controls.
    bool DialogLoading = false;

    QGroupBox* AuxDistanceFrame = nullptr;
    QRadioButton* UseDefault = nullptr;
    QRadioButton* DefineDistance = nullptr;
    NumberField* Distance = nullptr;
    QLabel* LengthUnit = nullptr;
    QLabel* CarrierMessage = nullptr;
    QPushButton* btnDone = nullptr;

private:
    void Distance_Change(double value);
    void DefineDistance_Click(bool selected);
    void UseDefault_Click(bool selected);
    void btnDone_Click();

    bool& m_useDefault;
    float& m_distance;
    bool m_focusOnDefine;
    QVBoxLayout* m_sections = nullptr;
};

}  // namespace veldrin
