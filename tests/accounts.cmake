# accounts: tests of this feature area
