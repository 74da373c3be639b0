#pragma once
// The switch page (step 45): the position switches of the chosen actuator, each a switch type
// with a lead type, the carrier magnet kept in step with the switch kinds, and the proximity
// sensors. Every change goes into AppData at once; the order code counts the switches by kind
// and reads the magnet and sensor quantities from there.
//
// Line i of SwitchesAdded always shows entry i of AppData.SwitchEntries.

#include <QWidget>

#include "shell/api/PageProtocol.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace veldrin {

class ApplicationTextField;
class NumberField;
class Shell;
class WholeNumberField;

class RezurSwitches final : public QWidget, public PageProtocol {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RezurSwitches)
public:
    explicit RezurSwitches(Shell& shell, QWidget* parent = nullptr);
    ~RezurSwitches() override;

    // Page protocol.
    void Form_Load() override;
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void RemoteUnload() override;

private:
    /// The magnet a switch calls for.
    enum class SwitchKind { None, Reed, Hall };
    static SwitchKind KindOf(const QString& switchType);
    /// Opening the page rebuilds the list with one magnet rule, Add Switch uses the other.
    enum class MagnetRule { Rebuild, Add };
    /// Selects the magnet a listed switch of that kind calls for, unless a suitable one is
    /// chosen already.
    void callForMagnet(SwitchKind kind, MagnetRule rule);

    /// The list line of a switch: "<type> with a <lead>".
    QString listLine() const;
    bool magnetChosen(int first, int second) const;
    void selectMagnet(int code);

    void LeaveFor(const QString& page);

    void AddSwitch_Click();
    void RemoveSwitch_Click();
    void Magnet_Click(int code);
    void SinkProx_Change(const QString& text);
    void SourceProx_Change(const QString& text);
    void IsSpecial_Click(bool checked);
    void PriceAdj_Change(const QString& text);
    void PriceDescr_Change(const QString& text);
    void SwitchInfo_Click();

    Shell& m_shell;
    // Set while the load fills the modified-standard fields: the price field shows the stored
    // adjustment to the cent and the box shows any set state as 1, and the stored values must
    // stay exactly as the application holds them.
    bool m_loading = false;

    QLabel* Switches = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* SwitchSelection = nullptr;
    QLabel* withalbl = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* LeadTypes = nullptr;
    QPushButton* AddSwitch = nullptr;
    QPushButton* RemoveSwitch = nullptr;
    QListWidget* SwitchesAdded = nullptr;
    QPushButton* SwitchInfo = nullptr;

    QGroupBox* Magnets = nullptr;
    QButtonGroup* m_magnets = nullptr;  // the options by MagnetType code
    QRadioButton* NoMagnet = nullptr;
    QRadioButton* SingleReedMagnet = nullptr;
    QRadioButton* SingleHallMagnet = nullptr;
    QRadioButton* DualReedMagnet = nullptr;
    QRadioButton* DualHallMagnet = nullptr;

    QGroupBox* ProximitySensors = nullptr;
    QLabel* Label1 = nullptr;
    WholeNumberField* SinkProx = nullptr;
    QLabel* Label2 = nullptr;
    WholeNumberField* SourceProx = nullptr;

    QGroupBox* ModStandard = nullptr;
    QCheckBox* IsSpecial = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    NumberField* PriceAdj = nullptr;
    ApplicationTextField* PriceDescr = nullptr;
};

}  // namespace veldrin
