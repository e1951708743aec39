# calculators: tests of this feature area
