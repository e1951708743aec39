pragma Singleton
import QtQuick
import Kalvena

// Every colour the screens draw, named by what it is for. Light keeps the screens' own colours;
// dark follows Material's dark palette. The colours that carry a meaning stay the same in both:
// the app bar red, the orange and red of countdowns and of the tender, agenda and vehicle cards,
// and the ads board's colours.
QtObject {
    readonly property bool dark: ThemeSetting.dark

    // Material's dark surfaces and text emphasis.
    readonly property color darkBackground: "#303030"
    readonly property color darkSurface: "#424242"
    readonly property color darkRaised: "#515151"
    readonly property color darkTextHigh: "#FFFFFF"
    readonly property color darkTextMedium: "#B3FFFFFF"
    readonly property color darkTextLow: "#80FFFFFF"
    readonly property color darkDivider: "#1FFFFFFF"

    // Colours that carry a meaning: the same in both themes.
    readonly property color appBar: "#F44336"
    readonly property color appBarStrong: "red"         // the profile's bar and panel
    readonly property color tenderOrange: "#FFAB40"     // tender and agenda cards, tender countdowns
    readonly property color countdownPast: "#F44336"
    readonly property color countdownSoon: "#FF9800"
    readonly property color countdownUnknown: "#9E9E9E"
    readonly property color vehicleFigure: "#FF9800"    // the vehicle card's figures
    readonly property color adApproved: "#43A047"
    readonly property color adPending: "#E53935"
    readonly property color adAccent: "#3F51B5"         // the ads board's category colour
    readonly property color adPlaceChosen: "#7986CB"
    readonly property color adPhone: "#1565C0"
    readonly property color signalRed: "red"            // the ads' notices and sent state
    readonly property color danger: "#e53935"           // removing a bid
    readonly property var chartLines: ["#e53935", "#1e88e5", "#43a047", "#fb8c00", "#8e24aa", "#00897b", "#6d4c41", "#3949ab"]

    // Coloured grounds and their text, and the parts already drawn dark: the same in both themes.
    readonly property color idleButton: "#9E9E9E"       // buttons waiting for a choice
    readonly property color loginBand: "#00BCD4"
    readonly property color fuelBar: "#ff9800"
    readonly property color accentTeal: "#009688"
    readonly property color accentRed: "#F44336"
    readonly property color pickerAccent: "#F44336"
    readonly property color fuelPanelIndigo: "#9FA8DA"
    readonly property color fuelPanelOrange: "#FF5722"
    readonly property color editBlue: "#1976D2"
    readonly property color avatarRing: "#FFEB3B"
    readonly property color onColor: "white"            // text and icons on a coloured fill
    readonly property color onColorSoft: "#DDFFFFFF"
    readonly property color onColorMuted: "#B3FFFFFF"
    readonly property color textOnBright: "black"       // black text on orange and red fills
    readonly property color textAccentLink: "blue"      // the tender card's link, on orange
    readonly property color drawerBackground: "black"
    readonly property color drawerSelected: "#2b2b2b"
    readonly property color drawerPressed: "#1e1e1e"
    readonly property color drawerSelectedText: "#EF5350"
    readonly property color darkCard: "black"           // agenda and ads cards, round buttons
    readonly property color darkCardPressed: "#333333"
    readonly property color tile: "#424242"             // dashboard tiles
    readonly property color tilePressed: "#616161"
    readonly property color splashBackground: "black"
    readonly property color snackbar: "#323232"
    readonly property color overlay: "grey"             // behind a busy spinner
    readonly property color imageScrim: "black"         // gradients over pictures
    readonly property color authorScrim: "#a0000000"
    readonly property color panelShadow: "black"
    readonly property color shadow: "#26000000"
    readonly property color shadowSoft: "#22000000"
    readonly property color shadowDeep: "#55000000"

    // Surfaces.
    readonly property color pageBackground: dark ? darkBackground : "white"
    readonly property color boardBackground: dark ? darkBackground : "#EEEEEE"  // behind cards
    readonly property color feedBackground: dark ? darkBackground : "#FAFAFA"   // news and ads lists
    readonly property color splitBackground: dark ? darkBackground : "#eceff1"  // the calculators' split view
    readonly property color splitHandle: dark ? "#616161" : "#cfd8dc"
    readonly property color splitHandlePressed: dark ? "#757575" : "#90a4ae"
    readonly property color splitGrip: dark ? "#9E9E9E" : "#607d8b"
    readonly property color cardBackground: dark ? darkSurface : "white"
    readonly property color cardPressed: dark ? darkRaised : "#F5F5F5"
    readonly property color dialogBackground: dark ? darkSurface : "white"
    readonly property color barBackground: dark ? darkSurface : "#FAFAFA"       // find bar, tab bar
    readonly property color postRow: dark ? Qt.rgba(0.26, 0.26, 0.26, 0.9) : Qt.rgba(1, 1, 1, 0.9)
    readonly property color headingBand: dark ? darkSurface : "#e8e8e8"
    readonly property color headingBandText: dark ? darkTextHigh : "#303030"
    readonly property color chip: dark ? darkRaised : "#EEEEEE"
    readonly property color chipPressed: dark ? "#616161" : "#D6D6D6"
    readonly property color dialogBand: dark ? "#3949AB" : "#E8EAF6"            // the ad dialog's header
    readonly property color dueStrip: dark ? "#4E342E" : "#FFF3E0"
    readonly property color dueStripPressed: dark ? "#5D4037" : "#FFE0B2"
    readonly property color dueStripBorder: "#FFB74D"
    readonly property color dueStripIcon: dark ? "#FFB74D" : "#EF6C00"
    readonly property color offlineBanner: dark ? "#4D3D00" : "#FFF3CD"
    readonly property color offlineBannerText: dark ? "#FFE082" : "#664D03"
    readonly property color loginBackground: dark ? darkBackground : "#00BCD4"
    // Behind modal dialogs and the drawer: Qt's Material dims with a light grey in dark, which washes
    // the page out; a dark scrim keeps it dark. Light keeps Material's own dim.
    readonly property color scrim: dark ? "#99000000" : "#99303030"
    readonly property color rule: dark ? "#61FFFFFF" : "white"
    readonly property color chartDot: dark ? darkSurface : "white"
    readonly property color logoRing: dark ? darkSurface : "white"
    readonly property color keyFace: dark ? darkSurface : "white"               // calculator keys

    // The calculators' figures.
    readonly property color calcAccent: dark ? "#CE93D8" : "#6a1b9a"
    readonly property color calcResult: dark ? "#90CAF9" : "#1565c0"
    readonly property color calcTotal: dark ? "#80CBC4" : "#00695c"

    // Lines.
    readonly property color divider: dark ? darkDivider : "#BDBDBD"
    readonly property color cardBorder: dark ? darkDivider : "#E0E0E0"
    readonly property color outline: dark ? "#33FFFFFF" : "#33000000"
    readonly property color fieldBorder: dark ? darkTextLow : "#9e9e9e"
    readonly property color postRowBorder: dark ? Qt.rgba(1, 1, 1, 0.25) : Qt.rgba(0, 0, 0, 0.25)

    // Text and icons.
    readonly property color textStrong: dark ? darkTextHigh : "black"
    readonly property color textPrimary: dark ? darkTextHigh : "#212121"
    readonly property color textHeading: dark ? darkTextHigh : "#202020"
    readonly property color textBody: dark ? darkTextHigh : "#DE000000"
    readonly property color textDim: dark ? darkTextMedium : "#424242"
    readonly property color textSecondary: dark ? darkTextMedium : "#757575"
    readonly property color textLabel: dark ? darkTextMedium : "#616161"
    readonly property color textIcon: dark ? darkTextMedium : "#8A000000"
    readonly property color textTab: dark ? darkTextMedium : "#8a8a8a"
    readonly property color textDisabled: dark ? darkTextLow : "#9E9E9E"
    readonly property color textHint: dark ? darkTextLow : "#42000000"
    readonly property color iconDisabled: dark ? darkTextLow : "#BDBDBD"
    readonly property color textLink: dark ? "#90CAF9" : "#1e88e5"
    readonly property color linkBlue: dark ? "#90CAF9" : "#2196F3"
    readonly property color exportGreen: dark ? "#80CBC4" : "#00796B"
    readonly property color error: dark ? "#EF9A9A" : "#D32F2F"
    readonly property color errorStrong: dark ? "#EF9A9A" : "#d32f2f"

    // Rich text ignores linkColor: links and list bullets take their dark colours from a style
    // sheet. Light keeps the document's own colours.
    readonly property string richTextStyle: dark ? "<style>a { color: #90CAF9; } li { color: #FFFFFF; }</style>" : ""

    // The band between the ends of a chosen date range.
    function rangeFill(accent) { return dark ? Qt.darker(accent, 2.2) : Qt.lighter(accent, 1.75) }
}
