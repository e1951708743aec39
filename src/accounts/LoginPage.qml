import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// Sign-in: login name and password on a white panel over cyan.
Page {
    id: page
    objectName: "loginPage"
    Accessible.name: qsTr("Üyelik Girişi")
    background: Rectangle { color: Theme.loginBackground }

    LoginPageState { id: loginState }

    ProgressHUD {
        anchors.fill: parent
        inProgress: loginState.busy
        overlayOpacity: 0.3
        color: Theme.overlay

        Flickable {
            anchors.fill: parent
            contentHeight: Math.max(height, panel.height + 32)
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Rectangle {
                id: panel
                objectName: "loginPanel"
                width: Math.min(600, page.width - 32)
                height: Math.min(360, column.implicitHeight + 24)
                anchors.centerIn: parent
                color: Theme.cardBackground

                ColumnLayout {
                    id: column
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 6

                    FadeAnimation {
                        delay: 1.8
                        Layout.fillWidth: true
                        implicitHeight: fields.implicitHeight
                        Pane {
                            id: fields
                            width: parent.width
                            padding: 8
                            Material.elevation: 2
                            Material.background: Theme.cardBackground
                            ColumnLayout {
                                width: parent.width
                                FormField {
                                    objectName: "usernameField"
                                    Layout.fillWidth: true
                                    label: qsTr("Mail/Kullaniciadi")
                                    hint: qsTr("ornek@alanadi.com")
                                    maxLength: loginState.usernameMaxLength
                                    showCounter: true
                                    text: loginState.username
                                    error: loginState.usernameError
                                    onEdited: (t) => loginState.username = t
                                }
                                FormField {
                                    objectName: "passwordField"
                                    Layout.fillWidth: true
                                    label: qsTr("Parola")
                                    echoMode: TextInput.Password
                                    maxLength: loginState.passwordMaxLength
                                    text: loginState.password
                                    error: loginState.passwordError
                                    onEdited: (t) => loginState.password = t
                                    input.onAccepted: loginState.submit()
                                }
                            }
                        }
                    }

                    FadeAnimation {
                        delay: 2
                        Layout.fillWidth: true
                        // the band spans the whole panel, past the column's margins
                        Layout.leftMargin: -column.anchors.margins
                        Layout.rightMargin: -column.anchors.margins
                        implicitHeight: 50
                        BandButton {
                            objectName: "loginButton"
                            width: parent.width
                            height: 50
                            text: qsTr("Giriş Yap")
                            onClicked: loginState.submit()
                        }
                    }

                    FadeAnimation {
                        delay: 1.5
                        Layout.fillWidth: true
                        implicitHeight: 40
                        Button {
                            objectName: "signupButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                            flat: true
                            text: qsTr("Ücretsiz Üye Ol")
                            font.capitalization: Font.MixedCase
                            onClicked: loginState.openSignup()
                        }
                    }

                    TextLink {
                        objectName: "passwordResetLink"
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Şifremi Yenile")
                        color: Theme.linkBlue
                        onActivated: loginState.openPasswordReset()
                    }
                }
            }
        }
    }
}
