import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// Registration: header band, five fields, the agreement and "Üye Ol".
Page {
    id: page
    objectName: "signupPage"
    Accessible.name: qsTr("Üye Ol")
    background: Rectangle { color: Theme.pageBackground }

    SignupPageState { id: signupState }

    ProgressHUD {
        anchors.fill: parent
        inProgress: signupState.busy
        overlayOpacity: 0.3
        color: Theme.overlay

        Flickable {
            id: flick
            anchors.fill: parent
            contentHeight: content.implicitHeight + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: content
                width: flick.width
                spacing: 8

                SignupHeader {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                }

                FadeAnimation {
                    delay: 1.8
                    Layout.fillWidth: true
                    Layout.maximumWidth: 640 // a readable form on a wide window, centred
                    Layout.alignment: Qt.AlignHCenter
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    implicitHeight: card.implicitHeight
                    Pane {
                        id: card
                        width: parent.width
                        Material.elevation: 2
                        Material.background: Theme.cardBackground
                        ColumnLayout {
                            width: parent.width
                            spacing: 4
                            FormField {
                                objectName: "nameField"
                                input.onAccepted: input.nextItemInFocusChain().forceActiveFocus()
                                Layout.fillWidth: true
                                label: qsTr("Adınız"); hint: "A-Z"
                                maxLength: signupState.nameMaxLength
                                text: signupState.name
                                error: signupState.nameError
                                onEdited: (t) => signupState.name = t
                            }
                            FormField {
                                objectName: "usernameField"
                                input.onAccepted: input.nextItemInFocusChain().forceActiveFocus()
                                Layout.fillWidth: true
                                label: qsTr("KullanciAdi"); hint: qsTr("KullanciAdi")
                                maxLength: signupState.usernameMaxLength
                                text: signupState.username
                                error: signupState.usernameError
                                onEdited: (t) => signupState.username = t
                            }
                            FormField {
                                objectName: "phoneField"
                                input.onAccepted: input.nextItemInFocusChain().forceActiveFocus()
                                Layout.fillWidth: true
                                label: qsTr("Telefon No(İsteğe Bağlı)"); hint: "(532) 444-3322"
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                                maxLength: signupState.phoneMaxLength
                                text: signupState.phone
                                onEdited: (t) => signupState.phone = t
                            }
                            FormField {
                                objectName: "emailField"
                                input.onAccepted: input.nextItemInFocusChain().forceActiveFocus()
                                Layout.fillWidth: true
                                label: qsTr("Email"); hint: qsTr("ornek@alanadi.com")
                                inputMethodHints: Qt.ImhEmailCharactersOnly
                                maxLength: signupState.emailMaxLength
                                text: signupState.email
                                error: signupState.emailError
                                onEdited: (t) => signupState.email = t
                            }
                            FormField {
                                objectName: "passwordField"
                                input.onAccepted: signupState.submit()
                                Layout.fillWidth: true
                                label: qsTr("Şifreniz"); hint: qsTr("Şifreniz")
                                echoMode: TextInput.Password
                                maxLength: signupState.passwordMaxLength
                                text: signupState.password
                                error: signupState.passwordError
                                onEdited: (t) => signupState.password = t
                            }
                        }
                    }
                }

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    Label { text: qsTr("Sozleşmeyi Onaylıyorum"); textFormat: Text.PlainText }
                    TextLink {
                        objectName: "termsLink"
                        text: qsTr(" Detay")
                        spokenName: qsTr("Sözleşme ayrıntıları")
                        color: Theme.linkBlue
                        onActivated: signupState.openTerms()
                    }
                }

                CheckBox {
                    objectName: "agreementBox"
                    Layout.alignment: Qt.AlignHCenter
                    Accessible.name: qsTr("Sozleşmeyi Onaylıyorum")
                    checked: signupState.agreement
                    onToggled: signupState.agreement = checked
                }

                FadeAnimation {
                    delay: 2
                    Layout.fillWidth: true
                    Layout.maximumWidth: 640 // a readable form on a wide window, centred
                    Layout.alignment: Qt.AlignHCenter
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    implicitHeight: 50
                    BandButton {
                        objectName: "signupButton"
                        width: parent.width
                        height: 50
                        text: qsTr("Üye Ol")
                        onClicked: signupState.submit()
                    }
                }

                FadeAnimation {
                    delay: 1.5
                    Layout.fillWidth: true
                    implicitHeight: 40
                    Button {
                        objectName: "loginButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        flat: true
                        text: qsTr("Üyelik Girişi")
                        font.capitalization: Font.MixedCase
                        onClicked: signupState.openLogin()
                    }
                }
            }
        }
    }
}
