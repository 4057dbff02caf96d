doorsworth_fuzz(doorsworth-message-fuzz SOURCES services/MessageTextFuzz.cpp LIBS game_services CORPUS services/corpus)
