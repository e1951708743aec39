import Kalvena

// The date picker (Navigator.pickDate).
CalendarDialog {
    objectName: "datePicker"
}
