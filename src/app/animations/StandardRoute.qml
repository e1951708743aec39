import QtQuick

// The platform's page transition: the new screen rises a little and fades in.
QtObject {
    property Transition enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
            NumberAnimation { property: "y"; from: 60; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
    }
    property Transition exit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200; easing.type: Easing.InCubic }
            NumberAnimation { property: "y"; from: 0; to: 60; duration: 200; easing.type: Easing.InCubic }
        }
    }
    property Transition stay: Transition {}
}
