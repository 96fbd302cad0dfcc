#pragma once

class AdapterClient;

// The adapter client every window uses: the process-wide client, unless a
// test installed its own (pointed at a scripted adapter).
AdapterClient& SharedAdapterClient();

// Makes windows created afterwards use `client` (not owned; null restores the
// process-wide client). For tests.
void SetSharedAdapterClient(AdapterClient* client);
