#pragma once
// The vehicle template "CarSender": the pooled vehicle's object as the
// dispatcher instantiates it.
namespace engine {
class Resources;
}

// Registers the template once per resource set.
void RegisterCarSender(engine::Resources& resources);
