# calculators: sources and QML files of this feature area
