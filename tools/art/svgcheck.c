/* Rasterises SVG files through SDL2_image (and so through nanosvg, the renderer the game
 * uses) and writes one PNG per file, so that what nanosvg ignores shows up in the preview.
 *
 * usage: svgcheck OUTDIR [-s SCALE] FILE.svg...
 * Each FILE is written as OUTDIR/<name>.png, where <name> is FILE with its directories
 * joined by '_' (so two files of the same name in different folders do not collide).
 * SCALE (default 1) multiplies the size written in the file. Exit status 1 if any file
 * fails to load or save. */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void flatName(const char* path, char* out, size_t outSize) {
    size_t n = 0;
    for (const char* p = path; *p && n + 5 < outSize; ++p) {
        if (p[0] == '.' && p[1] == '/') {
            ++p;
            continue;
        }
        out[n++] = (*p == '/') ? '_' : *p;
    }
    out[n] = '\0';
    char* dot = strrchr(out, '.');
    if (dot && strcmp(dot, ".svg") == 0) {
        *dot = '\0';
    }
    strcat(out, ".png");
}

/* nanosvg has no API to query the document size through SDL_image, so the file's own
 * width and height are read here to apply the scale. */
static int readSize(const char* path, int* w, int* h) {
    FILE* f = fopen(path, "rb");
    if (!f) {
        return 0;
    }
    char buf[4096];
    size_t len = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[len] = '\0';
    const char* svg = strstr(buf, "<svg");
    if (!svg) {
        return 0;
    }
    const char* wp = strstr(svg, " width=\"");
    const char* hp = strstr(svg, " height=\"");
    if (!wp || !hp) {
        return 0;
    }
    *w = atoi(wp + 8);
    *h = atoi(hp + 9);
    return *w > 0 && *h > 0;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s OUTDIR [-s SCALE] FILE.svg...\n", argv[0]);
        return 2;
    }
    const char* outDir = argv[1];
    double scale = 1.0;
    int first = 2;
    if (argc > 3 && strcmp(argv[2], "-s") == 0) {
        scale = atof(argv[3]);
        first = 4;
    }
    if (scale <= 0.0) {
        fprintf(stderr, "svgcheck: bad scale\n");
        return 2;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        fprintf(stderr, "svgcheck: IMG_Init: %s\n", IMG_GetError());
        return 1;
    }
    int failures = 0;
    for (int i = first; i < argc; ++i) {
        int w = 0;
        int h = 0;
        if (!readSize(argv[i], &w, &h)) {
            fprintf(stderr, "svgcheck: %s: no width/height on <svg>\n", argv[i]);
            ++failures;
            continue;
        }
        SDL_RWops* rw = SDL_RWFromFile(argv[i], "rb");
        if (!rw) {
            fprintf(stderr, "svgcheck: %s: %s\n", argv[i], SDL_GetError());
            ++failures;
            continue;
        }
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, (int)(w * scale + 0.5), (int)(h * scale + 0.5));
        SDL_RWclose(rw);
        if (!s) {
            fprintf(stderr, "svgcheck: %s: %s\n", argv[i], IMG_GetError());
            ++failures;
            continue;
        }
        char name[1024];
        char out[2048];
        flatName(argv[i], name, sizeof name);
        snprintf(out, sizeof out, "%s/%s", outDir, name);
        if (IMG_SavePNG(s, out) != 0) {
            fprintf(stderr, "svgcheck: %s: %s\n", out, IMG_GetError());
            ++failures;
        }
        SDL_FreeSurface(s);
    }
    IMG_Quit();
    return failures ? 1 : 0;
}
