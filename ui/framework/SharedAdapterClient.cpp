/*
 * Holds an optional installed client pointer that overrides the process-wide adapter client while
 * it is set.
 */
#include "ui/framework/SharedAdapterClient.h"

#include "link/AdapterClient.h"

namespace {

AdapterClient* g_installed = nullptr;

} // namespace

AdapterClient& SharedAdapterClient()
{
    return g_installed != nullptr ? *g_installed : AdapterClient::Shared();
}

void SetSharedAdapterClient(AdapterClient* client)
{
    g_installed = client;
}
