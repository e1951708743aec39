import QtQuick
import Kalvena

// The buttons above the results of the fuel and tender screens: they wrap onto further lines
// when the width is short, and each line spreads its spare width evenly around its buttons.
WrapPanel {
    padding: 8
    rowHeight: 48
}
