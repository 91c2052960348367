#include "app/GrowthWiring.h"

#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

void ConnectTraining() {}

void ConnectPotential() {}

void ConnectMarket() {}

void ConnectBuildings() {}

void ConnectCollection() {}

void ConnectAssociation() {}

} // namespace

void ConnectGrowth() {
    ConnectTraining();
    ConnectPotential();
    ConnectMarket();
    ConnectBuildings();
    ConnectCollection();
    ConnectAssociation();
}

} // namespace prxm2
