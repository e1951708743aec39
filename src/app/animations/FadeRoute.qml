import QtQuick

// The fade-in page route: 950 ms linear, opaque; the screen beneath stays still.
QtObject {
    readonly property int duration: 950

    property Transition enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 950; easing.type: Easing.Linear }
    }
    property Transition exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 950; easing.type: Easing.Linear }
    }
    property Transition stay: Transition {}
}
