# shell: tests of this feature area
