import QtQuick
import QtQuick.Controls
import Kalvena

// Featured posts in a strip, then the latest posts (their first page, at full height).
Flickable {
    id: tab
    contentWidth: width
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        width: tab.width

        ListHeading { objectName: "featuredHeading"; width: parent.width; title: qsTr("Öne Çıkanlar"); categoryId: 94 }
        FeaturedCategoryList { objectName: "featuredStrip"; width: parent.width }
        ListHeading { objectName: "latestHeading"; width: parent.width; title: qsTr("Son Eklenenler"); categoryId: 0 }
        PostsList { objectName: "latestList"; width: parent.width; category: 0; fullHeight: true }
    }
}
