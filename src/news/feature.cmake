# News: the blog client and its records, the news tabs, paged post lists and the post view.
kalvena_feature(news
    SOURCES
        post_entity.cpp post_entity.h
        html_text.cpp html_text.h
        fetch_failure.cpp fetch_failure.h
        WpApi.cpp WpApi.h
        safe_html.cpp safe_html.h
        NewsStates.cpp NewsStates.h
        PostsListState.cpp PostsListState.h
        kept_first_page.cpp kept_first_page.h
        post_rows.cpp post_rows.h
    QML
        HaberAnaPage.qml
        HaberDuyuru.qml
        HomeTab.qml
        CategoriesTab.qml
        FeaturedCategoryList.qml
        PostsList.qml
        ListHeading.qml
        SingleCategory.qml
        PostCard.qml
        PostListItem.qml
        PostDetails.qml
        CategoryPill.qml
        Author.qml
        CachedImage.qml
        newsroutes.js
    SCREENS HaberAnaPage SingleCategory PostDetails
)
