# Game model and hub benchmarks.
target_sources(doorsworth-bench PRIVATE
  game/HubBench.cpp
  game/ModelBench.cpp
)
