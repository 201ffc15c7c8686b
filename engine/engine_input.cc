// Placeholder until the engine input reader lands.
