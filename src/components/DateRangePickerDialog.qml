import Kalvena

// The date-range picker (Navigator.pickDateRange).
CalendarDialog {
    objectName: "dateRangePicker"
}
