// Placeholder until the design data set lands.
