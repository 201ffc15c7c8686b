// Placeholder until the stress formulas land.
