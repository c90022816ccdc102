#pragma once
// The dialog of "Import...": subbasins from a comma-separated file, or the network of
// one scenario of another project file.

#include <QDialog>

#include <optional>

class QComboBox;
class QRadioButton;

namespace rainmere::network::ui {

struct ImportChoice {
    bool project = false;        // false: the subbasin file
    int16_t sourceScenario = 2;  // of the other project
};

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ImportDialog(QWidget* parent = nullptr);
    ImportChoice Choice() const;

private:
    QRadioButton* csv_;
    QRadioButton* project_;
    QComboBox* scenario_;
};

}  // namespace rainmere::network::ui
